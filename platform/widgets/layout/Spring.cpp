/*
 * Covers a share of the remaining way in each frame and snaps to the target once close or stuck.
 * An object has one spring that `Begin` reuses, and on a scroll view the movement goes through the
 * view so that its clip and listeners follow.
 */
#include "platform/widgets/layout/Spring.h"

#include <cmath>

#include "platform/scene/Time.h"
#include "platform/widgets/layout/ScrollView.h"

namespace Engine {

Spring& Spring::Begin(SceneObject& object, Vec3 target, float strength) {
    // Ends a glide that would compete with the spring. It also disables a running spring, so it
    // must come before `SetEnabled(true)`.
    if (auto* view = object.GetComponent<ScrollView>()) view->Stop();
    Spring* found = object.GetComponent<Spring>();
    Spring& spring = found ? *found : object.AddComponent<Spring>();
    spring.target = target;
    spring.strength = strength;
    spring.onFinished.Clear();
    spring.SetEnabled(true);
    return spring;
}

void Spring::OnFrame() {
    constexpr float CLOSE_ENOUGH = 0.5f;
    const Vec3 position = object().localPosition();
    // The exponential makes the pace independent of the frame rate: strength 8 over 0.1 seconds
    // covers about 55 percent.
    const Vec3 next = Lerp(position, target, 1 - std::exp(-strength * Time::unscaledDelta()));
    // Far down a long list, a small step is lost to rounding.
    const bool stuck = next == position && Time::unscaledDelta() > 0;
    if (stuck || glm::distance(next, target) < CLOSE_ENOUGH)
        Finish();
    else
        MoveTo(next);
}

void Spring::Finish() {
    MoveTo(target);
    // Disabled before the callbacks, so that one of them can begin a new move and have it stay
    // enabled.
    SetEnabled(false);
    onFinished.Invoke();
}

void Spring::MoveTo(Vec3 position) {
    if (auto* view = object().GetComponent<ScrollView>())
        view->MoveRelative(position - object().localPosition());
    else
        object().SetLocalPosition(position);
}

} // namespace Engine
