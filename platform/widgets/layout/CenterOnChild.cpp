/*
 * Waits for the scroll view above to end a drag or a glide, chooses the active child whose offset
 * from the view's middle comes closest to the glide that remains, and springs the view there. The
 * glide distance must be read before the spring begins, because beginning it stops the view and
 * zeroes its velocity.
 */
#include "platform/widgets/layout/CenterOnChild.h"

#include "platform/widgets/layout/Spring.h"

namespace Engine {

void CenterOnChild::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, strength);
}

void CenterOnChild::OnEnable() {
    view = object().GetComponentInParent<ScrollView>();
    view->onDragFinished.Add({this, &CenterOnChild::Recenter});
    view->onStoppedMoving.Add({this, &CenterOnChild::Recenter});
}

void CenterOnChild::OnDisable() {
    if (!view) return;
    view->onDragFinished.RemoveOwner(this);
    view->onStoppedMoving.RemoveOwner(this);
}

void CenterOnChild::CenterOn(SceneObject& child) {
    if (!view) return;
    chosen = child;
    // The scroll view moves its own object, so the target is that object's present local position
    // plus the offset.
    const Vec3 target = view->object().localPosition() + Vec3(view->OffsetToCenter(child.position()), 0);
    // `Begin` empties the callbacks of an earlier move, so this one has to be added afterwards.
    Spring::Begin(view->object(), target, strength).onFinished.Add({this, [this] { onFinished(); }});
    onCenter(child);
}

void CenterOnChild::Recenter() {
    if (!view) return;
    // A flick chooses the child at which its glide would have ended.
    const auto distance = [this](const SceneObject* child) {
        return glm::distance(view->OffsetToCenter(child->position()), view->glideDistance());
    };
    std::vector<SceneObject*> children = object().children();
    std::erase_if(children, [](const SceneObject* child) { return !child->activeSelf(); });
    if (!children.empty()) CenterOn(*std::ranges::min(children, {}, distance));
}

} // namespace Engine
