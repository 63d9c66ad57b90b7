/*
 * Converts between local and world placement by recursing up the parent link. Setters change a
 * local value and mark the cached matrix stale; it is rebuilt when it is next asked for. World
 * setters first convert into the parent's space, then go through the local ones.
 */
#include "platform/scene/Transform.h"

namespace Engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    translation = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    orientation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 factors) {
    scale = factors;
    Invalidate();
}

Quat Transform::rotation() const {
    return above ? above->rotation() * orientation : orientation;
}

Vec3 Transform::worldScale() const {
    return above ? above->worldScale() * scale : scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(above ? glm::inverse(above->rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The ancestors are undone first, then translation, rotation and scale: the reverse of the
    // order in which Recompute applies them.
    const Vec3 inParent = above ? above->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::inverse(orientation) * (inParent - translation), scale);
}

void Transform::SetParentTransform(const Transform* transform, bool keepWorldPlacement) {
    // These are read before the parent changes, because they are derived from it.
    const Vec3 oldPosition = position(), oldScale = worldScale();
    const Quat oldRotation = rotation();
    above = transform;
    Invalidate();
    if (!keepWorldPlacement) return;
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3.
    SetLocalScale(above ? DivideOrZero(oldScale, above->worldScale()) : oldScale);
}

void Transform::Invalidate() {
    if (stale) return; // Whatever is below a stale matrix is stale already.
    stale = true;
    InvalidateChildren();
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(orientation);
    matrix =
        Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(translation, 1));
    // Asking the parent refreshes it first, so a fresh matrix never hangs below a stale one. The
    // early return in Invalidate relies on this.
    if (above) matrix = above->localToWorld() * matrix;
    stale = false;
}

} // namespace Engine
