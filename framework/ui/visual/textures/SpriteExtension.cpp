/*
 * Converts between world points, sprite pixels and texture coordinates, and derives collider
 * shapes from the drawn sprite. The texture lookups build on one another: a world point becomes a
 * local offset, then a texture pixel, then a fraction of the texture. The collider overloads share
 * `ColliderFit` and differ only in how they write its result. The sprite is read through
 * `SpriteOf`, which throws when there is none.
 */
#include "framework/ui/visual/textures/SpriteExtension.h"

#include <stdexcept>

#include "platform/physics/Colliders.h"
#include "platform/physics/Volume.h"
#include "platform/scene/SceneObject.h"

using namespace Engine;

namespace Tavrin::SpriteExtension {
namespace {

const Sprite& SpriteOf(const SpriteRenderer& renderer) {
    if (!renderer.sprite) throw std::logic_error(renderer.object().path() + " has no sprite");
    return *renderer.sprite;
}

/// The box that a fitted collider takes, in the object's space.
struct ColliderFit {
    ColliderFit(const SpriteRenderer& renderer, float expand) {
        const Vec2 scale = renderer.object().worldScale();
        const Vec2 drawn = renderer.bounds().size();
        // Collider sizes are local, so the object's scale is divided out: 6 units drawn at scale 2
        // give 3. A zero scale gives 0 instead of a division by zero.
        const Vec2 plain{scale.x != 0 ? drawn.x / scale.x : 0, scale.y != 0 ? drawn.y / scale.y : 0};
        const int pivot = int(GetPivot(renderer));
        size = plain + 2 * expand;
        // Column and row of the pivot say which way the sprite's middle lies from it. `TopLeft` is
        // 0, which gives (1, -1): a 4 by 2 sprite has its centre at (2, -1). `expand` is left out,
        // so the box grows evenly around that centre.
        centre = Vec2(1 - pivot % 3, pivot / 3 - 1) * plain / 2.f;
    }
    // Half the average side: 4 by 2 gives 1.5, between the two half sides.
    float radius() const { return (size.x + size.y) / 4; }

    Vec2 size;
    Vec2 centre;
};

float ScaledPixelsPerUnit(const SpriteRenderer& renderer) {
    return SpriteOf(renderer).pixelsPerUnit * renderer.object().localScale().x;
}

Vec2 ToLocal(const SpriteRenderer& renderer, Vec2 worldPoint) {
    return renderer.object().InverseTransformPoint({worldPoint, 0});
}

} // namespace

Pivot3x3 GetPivot(const Sprite& sprite) {
    const Vec2i size = sprite.size(), pivot = sprite.pivot * sprite.size();
    // Rows are listed from the top down while pixels count up, to match the order of `Pivot3x3`.
    // In a 64 by 32 sprite the pivot (0.5, 0) is pixel (32, 0), which is column 1 and row 2, so
    // index 7, `Bottom`.
    const int columns[] = {0, size.x / 2, size.x}, rows[] = {size.y, size.y / 2, 0};
    for (int i = 0; i < 9; ++i)
        if (pivot == Vec2i(columns[i % 3], rows[i / 3])) return Pivot3x3(i);
    return Pivot3x3::Center;
}

Pivot3x3 GetPivot(const SpriteRenderer& renderer) {
    return GetPivot(SpriteOf(renderer));
}

void UpdateColliderSize(const SpriteRenderer& renderer, float expand) {
    // The pointer's type picks the overload, and the answer tells the chain below whether to go on
    // to the next kind.
    const auto fit = [&](auto* collider) {
        if (collider) UpdateColliderSize(renderer, *collider, expand);
        return collider != nullptr;
    };
    const SceneObject& object = renderer.object();
    if (fit(object.GetComponent<BoxCollider>()) || fit(object.GetComponent<CircleCollider>())) return;
    if (!fit(object.GetComponent<BoxVolume>())) fit(object.GetComponent<SphereVolume>());
}

void UpdateColliderSize(const SpriteRenderer& renderer, BoxCollider& collider, float expand) {
    const ColliderFit fit(renderer, expand);
    collider.SetSize(fit.size);
    collider.SetOffset(fit.centre);
}

void UpdateColliderSize(const SpriteRenderer& renderer, CircleCollider& collider, float expand) {
    const ColliderFit fit(renderer, expand);
    collider.SetRadius(fit.radius());
    collider.SetOffset(fit.centre);
}

void UpdateColliderSize(const SpriteRenderer& renderer, BoxVolume& collider, float expand) {
    const ColliderFit fit(renderer, expand);
    collider.size = {fit.size, 1};
    collider.center = {fit.centre, 0};
}

void UpdateColliderSize(const SpriteRenderer& renderer, SphereVolume& collider, float expand) {
    const ColliderFit fit(renderer, expand);
    collider.radius = fit.radius();
    collider.center = {fit.centre, 0};
}

Vec2 WorldToPixelCoordinates(const SpriteRenderer& renderer, Vec2 point) {
    // Counts from the sprite's middle: at scale 1, 64 pixels wide and 100 pixels per unit, a point
    // 0.1 to the right gives 32 + 10 = 42.
    const Vec2 pixel = SpriteOf(renderer).size() / 2.f + ToLocal(renderer, point) * ScaledPixelsPerUnit(renderer);
    return {RoundToInt(pixel.x), RoundToInt(pixel.y)};
}

Vec3 PixelToWorldCoordinates(const SpriteRenderer& renderer, Vec2 point) {
    const Vec2 placed = renderer.object().TransformPoint({point, 0});
    return {(placed - SpriteOf(renderer).size() / 2.f) / ScaledPixelsPerUnit(renderer), 0};
}

std::vector<Vec2> GetPoints(const SpriteRenderer& renderer) {
    const SceneObject& object = renderer.object();
    std::vector<Vec2> points;
    if (const auto* box = object.GetComponent<BoxCollider>()) {
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            points.push_back(box->offset() + corner * box->size() / 2.f);
    } else if (const auto* polygon = object.GetComponent<PolygonCollider>()) {
        points = polygon->points();
    }
    // Both kinds of collider give local points, so they are moved to the world together. With
    // neither collider the list stays empty.
    for (Vec2& point : points) point = object.TransformPoint({point, 0});
    return points;
}

Vec2 TextureSpaceCoord(const SpriteRenderer& renderer, Vec2 worldPoint) {
    const Sprite& sprite = SpriteOf(renderer);
    // The local origin falls on the pivot, which is offset by the sprite's place in its texture.
    // `ToLocal` has removed the scale already, so the plain pixels per unit apply. With a 64 by 64
    // rect at (128, 0), a centred pivot and 100 pixels per unit, local (0.1, 0) gives (170, 32).
    return sprite.rect.min() + sprite.pivot * sprite.size() + ToLocal(renderer, worldPoint) * sprite.pixelsPerUnit;
}

Vec2 TextureSpaceUV(const SpriteRenderer& renderer, Vec2 worldPoint) {
    // Divides by the whole texture's size, not the sprite's: (170, 32) in 256 by 256 is about
    // (0.664, 0.125).
    return TextureSpaceCoord(renderer, worldPoint) / Vec2(SpriteOf(renderer).texture()->size());
}

Color TextureSpaceCoordColor(const SpriteRenderer& renderer, Vec2 worldPoint) {
    const Vec2 at = TextureSpaceCoord(renderer, worldPoint);
    return SpriteOf(renderer).texture()->GetPixel(TruncateToInt(at.x), TruncateToInt(at.y));
}

Color TextureSpaceUVColor(const SpriteRenderer& renderer, Vec2 worldPoint) {
    const Vec2 uv = TextureSpaceUV(renderer, worldPoint);
    return SpriteOf(renderer).texture()->GetPixelBilinear(uv.x, uv.y);
}

} // namespace Tavrin::SpriteExtension
