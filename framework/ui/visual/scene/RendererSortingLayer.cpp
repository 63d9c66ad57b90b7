/*
 * Copies one authored layer name and order onto the single renderer and the listed ones, once, on
 * the component's first frame.
 */
#include "framework/ui/visual/scene/RendererSortingLayer.h"

#include "platform/assets/Fields.h"

using namespace Engine;

namespace Tavrin {

void RendererSortingLayer::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, target, targets, sortingLayer, sortingOrderInLayer);
}

void RendererSortingLayer::OnFirstFrame() {
    const auto place = [this](const Ref<Renderer>& renderer) {
        // An unset reference is passed over, so either field may stay empty.
        if (!renderer) return;
        renderer->sortingLayer = Renderer::SortingLayerOf(sortingLayer);
        renderer->sortingOrder = sortingOrderInLayer;
    };
    place(target);
    for (const Ref<Renderer>& renderer : targets) place(renderer);
}

} // namespace Tavrin
