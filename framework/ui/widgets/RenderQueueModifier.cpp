/*
 * Follows the render queue of a target widget and passes it, shifted by an offset, to a list of
 * renderers gathered once on the first frame.
 */
#include "framework/ui/widgets/RenderQueueModifier.h"

#include "platform/render/components/Renderer.h"

using namespace Engine;

namespace Tavrin {

void RenderQueueModifier::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, target, type, queueOffset);
}

void RenderQueueModifier::OnFirstFrame() {
    for (Renderer* renderer : object().GetComponentsInChildren<Renderer>()) renderers.emplace_back(renderer);
}

void RenderQueueModifier::OnPhysicsStep() {
    if (!target || !target->renderQueue()) return;
    const int queue = *target->renderQueue() + (type == RenderType::Front ? queueOffset : -queueOffset);
    // The materials are written only when the queue has changed since the last step.
    if (std::exchange(lastQueue, queue) == queue) return;
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer) renderer->material()->renderQueue = queue;
}

} // namespace Tavrin
