/*
 * Changes an object's placement by reading a whole vector, altering it and writing it back, since
 * the setters used here take all three axes at once. The single-axis setters replace a component
 * through `With`, while the single-axis adders hand the general adder a vector that is zero on the
 * other two axes. The switching functions test activity in the hierarchy before they hand over to
 * `SceneObjectExtension`.
 */
#include "framework/runtime/objects/TransformExtension.h"

#include "platform/motion/ClipPlayer.h"
#include "platform/physics/Volume.h"

namespace Tavrin::TransformExtension {
namespace {

using Engine::Vec3;

enum Axis { X, Y, Z };

// The vector comes by value, so the caller's own stays as it was: (1, 2, 3) with Y and 9 gives (1,
// 9, 3).
Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void ToggleActive(Receiver tf, bool active) {
    // Under an inactive parent a request for off ends here, while one for on still reaches the
    // object's own switch.
    if (tf->activeInHierarchy() != active) SceneObjectExtension::ToggleActive(tf, active);
}

void ToggleActive(Receiver tf) {
    ToggleActive(tf, !tf->activeInHierarchy());
}

void Flush(Receiver tf) {
    ToggleActive(tf, false);
    ToggleActive(tf, true);
}

std::vector<std::string> GetAnimationNames(Receiver tf) {
    const auto* player = tf->GetComponent<Engine::ClipPlayer>();
    return player ? player->clipNames() : std::vector<std::string>();
}

Vec3 GetCenterPosition(Receiver tf) {
    // A sphere wins over a box when the object has both.
    const Engine::Volume* volume = tf->GetComponent<Engine::SphereVolume>();
    if (!volume) volume = tf->GetComponent<Engine::BoxVolume>();
    return tf->position() + (volume ? volume->center : Vec3());
}

Engine::Quat LookRotation(Receiver tf, Vec3 targetPos) {
    const Vec3 direction = targetPos - tf->position();
    // The length is compared squared: a target 0.3 away gives 0.09 and no rotation, one 0.4 away
    // gives 0.16 and is faced. This also catches a zero direction, which faces nowhere.
    return glm::dot(direction, direction) > 0.1f ? Engine::LookRotation(direction, tf->up()) : Engine::Quat(1, 0, 0, 0);
}

void ScaleAround(Receiver tf, Vec3 pivot, Vec3 scale) {
    // Taken before the new scale is written, since afterwards it would come out as 1. The x ratio
    // serves all axes of the move: going from 2 to 4 gives 2, so with the pivot at 1 a local
    // position of 3 becomes 5.
    const float ratio = scale.x / tf->localScale().x;
    tf->SetLocalScale(scale);
    tf->SetLocalPosition(pivot + ratio * (tf->localPosition() - pivot));
}

void SetPositionX(Receiver tf, float v) {
    tf->SetPosition(With(tf->position(), X, v));
}
void SetPositionY(Receiver tf, float v) {
    tf->SetPosition(With(tf->position(), Y, v));
}
void SetPositionZ(Receiver tf, float v) {
    tf->SetPosition(With(tf->position(), Z, v));
}
void AddPosition(Receiver tf, Vec3 v) {
    tf->SetPosition(tf->position() + v);
}
void AddPositionX(Receiver tf, float v) {
    AddPosition(tf, {v, 0, 0});
}
void AddPositionY(Receiver tf, float v) {
    AddPosition(tf, {0, v, 0});
}
void AddPositionZ(Receiver tf, float v) {
    AddPosition(tf, {0, 0, v});
}

void SetLocalPositionX(Receiver tf, float v) {
    tf->SetLocalPosition(With(tf->localPosition(), X, v));
}
void SetLocalPositionY(Receiver tf, float v) {
    tf->SetLocalPosition(With(tf->localPosition(), Y, v));
}
void SetLocalPositionZ(Receiver tf, float v) {
    tf->SetLocalPosition(With(tf->localPosition(), Z, v));
}
void AddLocalPosition(Receiver tf, Vec3 v) {
    tf->SetLocalPosition(tf->localPosition() + v);
}
void AddLocalPositionX(Receiver tf, float v) {
    AddLocalPosition(tf, {v, 0, 0});
}
void AddLocalPositionY(Receiver tf, float v) {
    AddLocalPosition(tf, {0, v, 0});
}
void AddLocalPositionZ(Receiver tf, float v) {
    AddLocalPosition(tf, {0, 0, v});
}

void SetLocalScaleX(Receiver tf, float v) {
    tf->SetLocalScale(With(tf->localScale(), X, v));
}
void SetLocalScaleY(Receiver tf, float v) {
    tf->SetLocalScale(With(tf->localScale(), Y, v));
}
void SetLocalScaleZ(Receiver tf, float v) {
    tf->SetLocalScale(With(tf->localScale(), Z, v));
}
void AddLocalScale(Receiver tf, Vec3 v) {
    tf->SetLocalScale(tf->localScale() + v);
}
void AddLocalScaleX(Receiver tf, float v) {
    AddLocalScale(tf, {v, 0, 0});
}
void AddLocalScaleY(Receiver tf, float v) {
    AddLocalScale(tf, {0, v, 0});
}
void AddLocalScaleZ(Receiver tf, float v) {
    AddLocalScale(tf, {0, 0, v});
}

void SetRotationX(Receiver tf, float v) {
    tf->SetEulerAngles(With(tf->eulerAngles(), X, v));
}
void SetRotationY(Receiver tf, float v) {
    tf->SetEulerAngles(With(tf->eulerAngles(), Y, v));
}
void SetRotationZ(Receiver tf, float v) {
    tf->SetEulerAngles(With(tf->eulerAngles(), Z, v));
}

} // namespace Tavrin::TransformExtension
