/*
 * Passes the number of blocks that fit the screen to the cover's shared material.
 */
#include "framework/ui/visual/effects/CoverPixelateSimple.h"

#include "platform/assets/Fields.h"
#include "platform/scene/Application.h"

using namespace Engine;

namespace Tavrin {

void CoverPixelateSimple::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, renderer, size);
    fields.AddAction("UpdateSize", {this, &CoverPixelateSimple::UpdateSize});
}

void CoverPixelateSimple::UpdateSize() {
    if (!renderer) renderer = object().GetComponent<Renderer>();
    // A screen of 1920 by 1080 with a `size` of 10 gives 192 by 108. Later changes need another
    // call.
    if (const MaterialPtr& material = renderer->sharedMaterial)
        material->properties.SetVector("_Size", {Vec2(Application::screenSize()) / size, 0, 0});
}

} // namespace Tavrin
