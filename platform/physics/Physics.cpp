/*
 * Answers distance and cast queries by going through all enabled colliders and testing their
 * pieces, without using the Box2D world. Both casts share `SweepAll` and differ in what they sweep
 * and which colliders they accept.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Engine::Physics {
namespace {

/// The first touch with each accepted collider, nearest first.
template <class Filter>
std::vector<CastHit> SweepAll(std::span<const ConvexPiece> moving, Vec2 direction, float distance, Filter accepts) {
    std::vector<CastHit> hits;
    for (Collider* collider : PhysicsWorld::instance().colliders()) {
        if (!accepts(*collider)) continue;
        std::optional<ConvexPiece::Touch> first;
        // Each touch found becomes the limit for the pieces that follow, so only one at least as
        // near can replace it.
        for (const ConvexPiece& piece : moving)
            for (const ConvexPiece& other : collider->pieces())
                if (const auto touch = piece.Sweep(Normalized(direction), first ? first->distance : distance, other))
                    first = touch;
        // A cast of length 0 reports fraction 0 rather than dividing by it, and an endless one
        // gives 0 as well.
        if (first)
            hits.push_back({collider, first->point, first->normal, first->distance,
                            distance > 0 ? first->distance / distance : 0});
    }
    // Stable, so colliders at equal distance stay in the order in which they were enabled.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

} // namespace

Nearest FindNearest(Vec2 point, std::string_view tag) {
    Nearest nearest;
    for (Collider* collider : PhysicsWorld::instance().colliders()) {
        if (collider->object().tag != tag) continue;
        // A shape without extent is infinitely far away and is not chosen. Of two at the same
        // distance the one enabled first wins.
        if (const float distance = collider->DistanceTo(point); distance < nearest.distance)
            nearest = {collider, distance};
    }
    return nearest;
}

std::optional<CastHit> CastRay(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    // The ray is a circle of radius 0, swept like any other piece.
    const ConvexPiece tip[] = {ConvexPiece::Circle(origin, 0)};
    const auto hits = SweepAll(tip, direction, distance,
                               [&](const Collider& other) { return HasLayer(layerMask, other.object().layer); });
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

int CastCollider(const Collider& collider, Vec2 direction, std::span<CastHit> hits, float distance) {
    const RigidBody* body = collider.body();
    const auto found = SweepAll(collider.pieces(), direction, distance, [&](const Collider& other) {
        // Without a body, the collider leaves out only itself.
        return &other != &collider && (!body || other.body() != body);
    });
    // The hits are sorted, so a short span loses the farthest ones.
    const size_t count = std::min(found.size(), hits.size());
    std::copy_n(found.begin(), count, hits.begin());
    return int(count);
}

} // namespace Engine::Physics
