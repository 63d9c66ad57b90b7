#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

/// A three-dimensional collider. Nothing bounces off one: volumes only report their overlaps with trigger volumes.
class Volume : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the object's local space.
    Vec3 center;
    bool isTrigger = false;

    /// A turned box counts as the upright box around it.
    bool Overlaps(const Volume& other) const;

protected:
    /// An upright box in world space, swollen by a radius.
    struct Extent {
        Bounds box;
        float radius = 0;
    };
    virtual Extent extent() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPhysicsStep() override;

    std::vector<Ref<Volume>> overlapping;
};

class SphereVolume : public Volume {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;

private:
    Extent extent() const override;
};

class BoxVolume : public Volume {
public:
    void Describe(Fields& fields) override;

    Vec3 size{1};

private:
    Extent extent() const override;
};

/// Implemented by a component that wants the overlaps of its object's volumes in which either side is a trigger.
class VolumeHandler {
public:
    virtual void OnVolumeEnter(Volume& /*other*/) {}
    virtual void OnVolumeExit(Volume& /*other*/) {}

protected:
    ~VolumeHandler() = default;
};

} // namespace Engine
