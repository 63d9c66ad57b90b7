/*
 * Turns circles, boxes, polygons and chains into the convex pieces that `Collider::pieces()`
 * caches. Sizes are scaled by the lengths of the object's axes, and corners go through `ToWorld`,
 * which adds the offset. Parts too thin for Box2D are thickened in a box and left out of polygons
 * and chains.
 */
#include "platform/physics/Colliders.h"

#include "platform/assets/Fields.h"

namespace Engine {
namespace {

/// Box2D welds corners that are closer than this, and refuses what is left.
constexpr float THINNEST_PIECE = 0.004f;

// Positive when the three points turn counter-clockwise: (0,0), (2,0), (0,1) give 2.
float TwiceArea(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// In a counter-clockwise outline: a corner that can be cut off without taking any other with it.
bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    // Corners on a straight line pass too, so that they can be cut away.
    return TwiceArea(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && TwiceArea(a, b, p) >= 0 && TwiceArea(b, c, p) >= 0 &&
                      TwiceArea(c, a, p) >= 0;
           });
}

} // namespace

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", localRadius);
}

void CircleCollider::BuildPieces(std::vector<ConvexPiece>& pieces) const {
    const Vec2 lengths = axisLengths();
    if (localRadius > 0)
        pieces.push_back(ConvexPiece::Circle(ToWorld({}), localRadius * std::max(lengths.x, lengths.y)));
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", localSize);
    fields.Add("cornerRadius", rounding);
}

void BoxCollider::BuildPieces(std::vector<ConvexPiece>& pieces) const {
    if (localSize.x <= 0 || localSize.y <= 0) return;
    const Vec2 lengths = axisLengths();
    const Vec2 half = localSize * lengths * 0.5f;
    // A box of 2 by 1 with rounding 0.25 gets a core of half size (0.75, 0.25). Rounding of 5 is
    // held to 0.5, and the core's half height becomes 0.002 instead of 0.
    const float radius = std::clamp(rounding * std::min(lengths.x, lengths.y), 0.f, std::min(half.x, half.y));
    // Divided by the lengths because `ToWorld` scales the corners again.
    const Vec2 core = glm::max(half - radius, THINNEST_PIECE / 2) / lengths;
    pieces.push_back(
        {{ToWorld(-core), ToWorld({core.x, -core.y}), ToWorld(core), ToWorld({-core.x, core.y})}, 4, radius});
}

void OutlineCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("points", outline);
    ENGINE_FIELDS(fields, radius);
}

float OutlineCollider::worldRadius() const {
    const Vec2 lengths = axisLengths();
    return radius * std::min(lengths.x, lengths.y);
}

void PolygonCollider::BuildPieces(std::vector<ConvexPiece>& pieces) const {
    // Cut in local space, so that the triangles stay the same however the object moves.
    std::vector<Vec2> rest = points();
    float winding = 0;
    // The sum is twice the signed area, so a negative one means a clockwise outline, which `IsEar`
    // cannot judge.
    for (size_t i = 2; i < rest.size(); ++i) winding += TwiceArea(rest[0], rest[i - 1], rest[i]);
    if (winding < 0) std::ranges::reverse(rest);

    for (size_t i = 0; rest.size() >= 3 && i < rest.size(); ++i) {
        Vec2 a = rest[(i + rest.size() - 1) % rest.size()], b = rest[i], c = rest[(i + 1) % rest.size()];
        if (!IsEar(rest, a, b, c)) continue;
        // Cuts the ear off and starts again: the -1 wraps round to 0 at the loop's increment. The
        // loop ends when fewer than three corners remain or a full round finds no ear.
        rest.erase(rest.begin() + std::exchange(i, -1));

        a = ToWorld(a), b = ToWorld(b), c = ToWorld(c);
        const float longestSide = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
        // Twice the area over the longest side is the triangle's height. With a side of 1 and a
        // height of 0.003 it is left out. A mirroring scale turns the area negative, hence the
        // `abs`.
        if (std::abs(TwiceArea(a, b, c)) > longestSide * THINNEST_PIECE)
            pieces.push_back({{a, b, c}, 3, worldRadius()});
    }
}

void ChainCollider::Describe(Fields& fields) {
    OutlineCollider::Describe(fields);
    ENGINE_FIELDS(fields, closed);
}

void ChainCollider::BuildPieces(std::vector<ConvexPiece>& pieces) const {
    const size_t count = points().size();
    // Four points make four segments when closed, the first of them from the last point to the
    // first, and three when open.
    for (size_t i = closed ? 0 : 1; i < count; ++i) {
        const Vec2 from = ToWorld(points()[(i + count - 1) % count]), to = ToWorld(points()[i]);
        if (glm::distance(from, to) > THINNEST_PIECE) pieces.push_back({{from, to}, 2, worldRadius()});
    }
}

} // namespace Engine
