#pragma once

#include <vector>

#include "platform/render/components/SpriteRenderer.h"

namespace Engine {
class BoxCollider;
class BoxVolume;
class CircleCollider;
class SphereVolume;
} // namespace Engine

namespace Tavrin {

enum class Pivot3x3 { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Relates a drawn sprite to its pixels and to its colliders. The renderer must have a sprite.
namespace SpriteExtension {

using Engine::SpriteRenderer;

/// `Center` also stands for any pivot that is none of the nine.
Pivot3x3 GetPivot(const Engine::Sprite& sprite);
Pivot3x3 GetPivot(const SpriteRenderer& renderer);

/// Fits a collider to the sprite, `expand` larger on every side. Without one given, it takes the first kind of the four
/// below that the renderer's object has.
void UpdateColliderSize(const SpriteRenderer& renderer, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& renderer, Engine::BoxCollider& collider, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& renderer, Engine::CircleCollider& collider, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& renderer, Engine::BoxVolume& collider, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& renderer, Engine::SphereVolume& collider, float expand = 0);

/// These take the pivot to be the centre, and undo each other only for an unscaled object at the origin.
Engine::Vec2 WorldToPixelCoordinates(const SpriteRenderer& renderer, Engine::Vec2 point);
Engine::Vec3 PixelToWorldCoordinates(const SpriteRenderer& renderer, Engine::Vec2 point);

/// The outline of the object's box collider, or else of its polygon, in the world.
std::vector<Engine::Vec2> GetPoints(const SpriteRenderer& renderer);

/// Where a world point lies in the sprite's texture, in pixels or in fractions of it, and the colour there.
Engine::Vec2 TextureSpaceCoord(const SpriteRenderer& renderer, Engine::Vec2 worldPoint);
Engine::Vec2 TextureSpaceUV(const SpriteRenderer& renderer, Engine::Vec2 worldPoint);
Engine::Color TextureSpaceCoordColor(const SpriteRenderer& renderer, Engine::Vec2 worldPoint);
Engine::Color TextureSpaceUVColor(const SpriteRenderer& renderer, Engine::Vec2 worldPoint);

} // namespace SpriteExtension
} // namespace Tavrin
