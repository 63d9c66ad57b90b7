#pragma once

#include <span>

#include "platform/physics/Physics.h"

/// Casts that write their hits into the caller's array, nearest first, and answer how many they wrote. An array that
/// is too short throws `std::out_of_range`. Without a direction they go along the origin's up axis.
namespace Tavrin::Collider2DExtension {

using Hits = std::span<Engine::CastHit>;
using Engine::Physics::ALL_LAYERS;
using Engine::Physics::ENDLESS;

/// Slides the collider's shape. The mask is applied to the 16 nearest hits, whatever their layers.
int Cast2D(const Engine::Collider& origin, Hits results, float distance = ENDLESS, int layerMask = ALL_LAYERS);
int Cast2D(const Engine::Collider& origin, Engine::Vec2 direction, Hits results, float distance = ENDLESS,
           int layerMask = ALL_LAYERS);

/// A ray from the object's position, which has one hit at most.
int Cast2D(const Engine::SceneObject& origin, Hits results, float distance = ENDLESS, int layerMask = ALL_LAYERS);
int Cast2D(const Engine::SceneObject& origin, Engine::Vec2 direction, Hits results, float distance = ENDLESS,
           int layerMask = ALL_LAYERS);

} // namespace Tavrin::Collider2DExtension
