/*
 * Casts from a collider or an object and stores the accepted hits through one bounds-checked
 * helper. The overloads without a direction forward to those with one. A collider's cast filters
 * layers itself after the cast, while a ray hands the mask to the engine.
 */
#include "framework/core/physics/Collider2DExtension.h"

#include <stdexcept>

#include "platform/scene/SceneObject.h"

namespace Tavrin::Collider2DExtension {
namespace {

using namespace Engine;

void Store(Hits results, int index, const CastHit& hit) {
    // Hits stored before the throw stay in the array.
    if (index >= std::ssize(results)) throw std::out_of_range("A cast has more hits than its array has room for");
    results[index] = hit;
}

} // namespace

int Cast2D(const Collider& origin, Hits results, float distance, int layerMask) {
    return Cast2D(origin, Vec2(origin.object().up()), results, distance, layerMask);
}

int Cast2D(const Collider& origin, Vec2 direction, Hits results, float distance, int layerMask) {
    CastHit tempHits[16];
    int accepted = 0;
    // Only the filled part of the buffer is walked. `accepted` advances just for hits that pass
    // the mask, so the results have no gaps: if hits 0 and 2 pass, they land at 0 and 1.
    for (const CastHit& hit : Hits(tempHits).first(Physics::CastCollider(origin, direction, tempHits, distance)))
        if (Physics::HasLayer(layerMask, hit.collider->object().layer)) Store(results, accepted++, hit);
    return accepted;
}

int Cast2D(const SceneObject& origin, Hits results, float distance, int layerMask) {
    return Cast2D(origin, Vec2(origin.up()), results, distance, layerMask);
}

int Cast2D(const SceneObject& origin, Vec2 direction, Hits results, float distance, int layerMask) {
    const std::optional<CastHit> hit = Physics::CastRay(Vec2(origin.position()), direction, distance, layerMask);
    if (hit) Store(results, 0, *hit);
    return hit ? 1 : 0;
}

} // namespace Tavrin::Collider2DExtension
