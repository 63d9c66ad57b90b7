/*
 * Gives the asset system a check for sprite names, and registers the camera and the line, mesh,
 * sprite and text renderers as types.
 */
#include "platform/render/RenderTypes.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Types.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/components/TextRenderer.h"
#include "platform/render/images/Sprites.h"

namespace Engine {

void RegisterRenderTypes() {
    // Passes the function itself; no sprite is looked up here.
    Assets::SetNameCheck("sprite", Sprites::Exists);
    Types::Register<Camera>();
    Types::Register<LineRenderer>();
    Types::Register<MeshRenderer>();
    Types::Register<SpriteRenderer>();
    Types::Register<TextRenderer>();
}

} // namespace Engine
