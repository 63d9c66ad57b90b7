#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "platform/physics/Collider.h"

namespace Engine {

/// Where a ray or a sliding collider met a collider.
struct CastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    /// The share of the cast's length that was covered.
    float fraction = 0;
};

/// Questions about the enabled colliders, triggers included, as they lie at the moment of the call.
namespace Physics {

inline constexpr float ENDLESS = std::numeric_limits<float>::infinity();
inline constexpr int ALL_LAYERS = -1;

/// True when bit `layer` of the mask is set.
inline bool HasLayer(int layerMask, int layer) {
    return (layerMask >> (layer & 31) & 1) != 0;
}

struct Nearest {
    /// Null when no collider has the tag.
    Collider* collider = nullptr;
    /// To its edge; 0 inside it.
    float distance = ENDLESS;
};
/// The collider nearest to the point among those whose object has the tag.
Nearest FindNearest(Vec2 point, std::string_view tag);

/// The first collider along the ray. One that holds the origin is hit at distance 0.
std::optional<CastHit> CastRay(Vec2 origin, Vec2 direction, float distance = ENDLESS, int layerMask = ALL_LAYERS);
/// Slides the collider's shape past all colliders but those of its own body. Writes the nearest hits, in order and as
/// many as fit, and answers their number.
int CastCollider(const Collider& collider, Vec2 direction, std::span<CastHit> hits, float distance = ENDLESS);

} // namespace Physics
} // namespace Engine
