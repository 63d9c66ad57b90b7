/*
 * Finds overlaps by testing each enabled volume against the others at every physics step. A shape
 * reduces itself to an upright box plus a radius, so one distance test serves every pairing. Each
 * volume keeps its own partners from the last step, and comparing them with the new ones yields
 * the exit and enter notices.
 */
#include "platform/physics/Volume.h"

#include "platform/assets/Fields.h"

namespace Engine {
namespace {

std::vector<Volume*> enabledVolumes;

} // namespace

void Volume::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, center, isTrigger);
}

bool Volume::Overlaps(const Volume& other) const {
    const Extent a = extent(), b = other.extent();
    // The gap is zero on an axis where the boxes overlap. Half extents of 1 and 1 with centres 5
    // apart leave 3, which radii of 1 and 2 just bridge: touching counts.
    const Vec3 gap = glm::max(glm::abs(a.box.center - b.box.center) - a.box.extents - b.box.extents, 0.f);
    return glm::length(gap) <= a.radius + b.radius;
}

void Volume::OnEnable() {
    enabledVolumes.push_back(this);
}

void Volume::OnDisable() {
    std::erase(enabledVolumes, this);
    overlapping.clear();
}

void Volume::OnPhysicsStep() {
    std::vector<Ref<Volume>> now;
    for (Volume* other : enabledVolumes)
        if (&other->object() != &object() && (isTrigger || other->isTrigger) && Overlaps(*other))
            now.emplace_back(other);
    // The new list is in place before any handler runs. Each reference is resolved just before its
    // notice, and one that yields nothing is passed over.
    const std::vector<Ref<Volume>> before = std::exchange(overlapping, now);

    const auto tell = [this](const auto& these, const auto& notAmong, void (VolumeHandler::*notice)(Volume&)) {
        for (const Ref<Volume>& other : these)
            if (Volume* volume = other.get(); volume && std::ranges::count(notAmong, other) == 0)
                object().Notify<VolumeHandler>([&](VolumeHandler& handler) { (handler.*notice)(*volume); });
    };
    tell(before, now, &VolumeHandler::OnVolumeExit);
    tell(now, before, &VolumeHandler::OnVolumeEnter);
}

void SphereVolume::Describe(Fields& fields) {
    Volume::Describe(fields);
    ENGINE_FIELDS(fields, radius);
}

Volume::Extent SphereVolume::extent() const {
    const Vec3 scale = glm::abs(object().worldScale());
    return {{object().TransformPoint(center), {}}, radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxVolume::Describe(Fields& fields) {
    Volume::Describe(fields);
    ENGINE_FIELDS(fields, size);
}

Volume::Extent BoxVolume::extent() const {
    Bounds box{object().TransformPoint(center), {}};
    for (int axis = 0; axis < 3; ++axis)
        box.extents += glm::abs(Vec3(object().localToWorld()[axis]) * size[axis]) / 2.f;
    return {box};
}

} // namespace Engine
