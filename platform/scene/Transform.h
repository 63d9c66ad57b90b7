#pragma once

#include "platform/base/Math.h"

namespace Engine {

/// The placement of a scene object. Local values are relative to the parent, the others to the world.
class Transform {
public:
    Vec3 localPosition() const { return translation; }
    Quat localRotation() const { return orientation; }
    Vec3 localEulerAngles() const { return ToEuler(orientation); }
    Vec3 localScale() const { return scale; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition2D(Vec2 position) { SetLocalPosition({position, translation.z}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 factors);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The product of the scales up to the root; exact unless a turned child has an unevenly scaled parent.
    Vec3 worldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    const Mat4& localToWorld() const {
        if (stale) Recompute();
        return matrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    Transform() = default;
    ~Transform() = default;
    void SetParentTransform(const Transform* transform, bool keepWorldPlacement);
    /// Marks the cached matrix, and those below it, as out of date.
    void Invalidate();
    virtual void InvalidateChildren() = 0;

private:
    void Recompute() const;

    const Transform* above = nullptr;
    Vec3 translation;
    Quat orientation{1, 0, 0, 0};
    Vec3 scale{1};
    mutable Mat4 matrix{1};
    mutable bool stale = false;
};

} // namespace Engine
