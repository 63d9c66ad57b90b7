/*
 * Registers the visual components in one call, so that templates can name them.
 */
#include "framework/ui/visual/VisualTypes.h"

#include "framework/ui/visual/SpriteObject.h"
#include "framework/ui/visual/effects/CoverPixelateSimple.h"
#include "framework/ui/visual/effects/Outline3D.h"
#include "framework/ui/visual/effects/QuadProgress.h"
#include "framework/ui/visual/effects/SpriteFlash.h"
#include "framework/ui/visual/effects/SpriteOutlineDetail.h"
#include "framework/ui/visual/scene/GizmosDrawer.h"
#include "framework/ui/visual/scene/PolygonColliderOptimizer.h"
#include "framework/ui/visual/scene/RendererSortingLayer.h"
#include "framework/ui/visual/scene/TagData.h"
#include "framework/ui/visual/scene/TestFPS.h"
#include "framework/ui/visual/textures/MaterialCacheManager.h"
#include "framework/ui/visual/viewport/CameraViewport.h"
#include "framework/ui/visual/viewport/ViewportSpriteBoundFit.h"
#include "platform/assets/Types.h"

namespace Tavrin {

// A further component needs its header above as well as a line here, because Register is
// instantiated with the class itself. These are plain classes and pass no name, unlike the
// text-keyed sound tables, which are template instances and are given one.
void RegisterVisualTypes() {
    Engine::Types::Register<SpriteObject>();
    Engine::Types::Register<CoverPixelateSimple>();
    Engine::Types::Register<QuadProgress>();
    // No include above carries this type's name, so its declaration comes in through another of
    // the headers. The same holds for ViewportSpriteBoundFitPerspective and ViewportConfig below;
    // keep that in mind before removing or splitting an include.
    Engine::Types::Register<QuadProgressBillboard>();
    Engine::Types::Register<SpriteFlash>();
    Engine::Types::Register<SpriteOutlineDetail>();
    Engine::Types::Register<Outline3D>();
    Engine::Types::Register<GizmosDrawer>();
    Engine::Types::Register<PolygonColliderOptimizer>();
    Engine::Types::Register<RendererSortingLayer>();
    Engine::Types::Register<TagData>();
    Engine::Types::Register<TestFPS>();
    Engine::Types::Register<MaterialCacheManager>();
    Engine::Types::Register<CameraViewport>();
    Engine::Types::Register<ViewportSpriteBoundFit>();
    Engine::Types::Register<ViewportSpriteBoundFitPerspective>();
    Engine::Types::Register<ViewportConfig>();
}

} // namespace Tavrin
