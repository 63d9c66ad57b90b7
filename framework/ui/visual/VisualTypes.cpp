#include "framework/ui/visual/VisualTypes.h"

#include "framework/ui/visual/SpriteObject.h"
#include "framework/ui/visual/effects/CoverPixelateSimple.h"
#include "framework/ui/visual/effects/QuadProgress.h"
#include "framework/ui/visual/effects/SpriteFlash.h"
#include "framework/ui/visual/effects/SpriteOutlineDetail.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterVisualTypes() {
    Engine::Types::Register<SpriteObject>();
    Engine::Types::Register<CoverPixelateSimple>();
    Engine::Types::Register<QuadProgress>();
    Engine::Types::Register<QuadProgressBillboard>();
    Engine::Types::Register<SpriteFlash>();
    Engine::Types::Register<SpriteOutlineDetail>();
}

} // namespace Tavrin
