/*
 * Moves the live follow camera late in the frame and copies its x, y and view size to the real
 * camera, which keeps its own z. The list of enabled cameras is in order of enabling, so disabling
 * the last one hands the view back to the one before.
 */
#include "platform/motion/FollowCamera.h"

#include "platform/assets/Fields.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Time.h"

namespace Engine {
namespace {

constexpr float LAG_LEFT_AFTER_DAMPING = 0.01f;

std::vector<FollowCamera*> enabledFollowCameras;

} // namespace

void FollowCamera::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, follow, orthographicSize, offset, deadZone, damping, limits);
}

FollowCamera* FollowCamera::live() {
    return enabledFollowCameras.empty() ? nullptr : enabledFollowCameras.back();
}

void FollowCamera::Track(float seconds) {
    if (!follow) return;
    Vec2 at(object().position());
    const Vec2 goal = Vec2(follow->position()) + offset;
    // `OnEnable` clears `tracked`, which makes the first call after it jump.
    if (std::exchange(tracked, follow) != follow) at = goal;

    // Only the part outside the box counts: with a dead zone of 4, a distance of 5 leaves a lag of
    // 3.
    const Vec2 lag = goal - at - glm::clamp(goal - at, -deadZone / 2.f, deadZone / 2.f);
    // The result does not depend on the frame rate: with damping 1, half a second leaves 0.1 of a
    // steady lag, and two halves leave 0.01.
    for (int axis = 0; axis < 2; ++axis)
        at[axis] += lag[axis] * (damping[axis] > 0 ? 1 - std::pow(LAG_LEFT_AFTER_DAMPING, seconds / damping[axis]) : 1);
    if (limits) at = glm::clamp(at, limits->min(), limits->max());
    object().SetPosition({at, object().position().z});
}

void FollowCamera::OnEnable() {
    enabledFollowCameras.push_back(this);
    tracked = nullptr;
}

void FollowCamera::OnDisable() {
    std::erase(enabledFollowCameras, this);
}

void CameraDirector::OnLateFrame() {
    FollowCamera* view = FollowCamera::live();
    Camera* camera = object().GetComponent<Camera>();
    // A second director on the same camera would halve the damping.
    if (!view || !camera || object().GetComponent<CameraDirector>() != this) return;
    view->Track(Time::delta());
    object().SetPosition({Vec2(view->object().position()), object().position().z});
    camera->orthographicSize = view->orthographicSize;
}

} // namespace Engine
