/*
 * Builds rounded boxes as meshes of nested rings, from the outside in. `AddRounded` picks the
 * insets and colours, and `RoundedRings` gives every ring the same number of vertices so that
 * neighbours join one to one. Alpha blended between rings makes the soft edges.
 */
#include "platform/widgets/Painter.h"

#include <cmath>
#include <vector>

#include "platform/render/DrawList.h"

namespace Engine {
namespace {

/// Outlines of one rounded box at several insets, each joined to the one before it.
class RoundedRings {
public:
    RoundedRings(const Rect& box, float radius, int steps) : box(box), radius(radius), steps(steps) {}

    void AddRing(float inset, Color color) {
        const int first = int(vertices.size());
        const float ringRadius = std::max(radius - inset, 0.f);
        // The distance from the box's centre to the centres of the corner arcs. A 100 by 40 box
        // with radius 10 and inset 2 has arcs of radius 8 around (±40, ±10). Once the inset passes
        // the radius, the arcs shrink to points but keep their vertices.
        const Vec2 reach = glm::max(box.size() / 2.f - inset - ringRadius, 0.f);
        constexpr Vec2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        for (int corner = 0; corner < 4; ++corner)
            for (int step = 0; step <= steps; ++step) {
                const float angle = (float(corner) + float(step) / float(steps)) * PI / 2;
                const Vec2 outward(std::cos(angle), std::sin(angle));
                vertices.push_back({box.center() + CORNERS[corner] * reach + outward * ringRadius, {}, color});
            }
        if (first == 0) return;
        for (int i = 0; i < ringSize(); ++i) {
            // The modulo joins the last vertex to the first, closing the ring.
            const int a = first + i, b = first + (i + 1) % ringSize();
            indices.insert(indices.end(), {a, b, a - ringSize(), b, b - ringSize(), a - ringSize()});
        }
    }

    void FillLastRing() {
        const int first = int(vertices.size()) - ringSize();
        // A fan from one vertex is enough because the outline is convex.
        for (int i = 2; i < ringSize(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;

private:
    int ringSize() const { return 4 * (steps + 1); }

    Rect box;
    float radius;
    int steps;
};

} // namespace

void Painter::AddRounded(const Rect& box, float radius, Color color, float stroke) const {
    color = Faded(color);
    const float scale = std::min(list.pixelScale().x, list.pixelScale().y);
    if (box.width <= 0 || box.height <= 0 || color.a <= 0 || scale <= 0) return;
    radius = std::clamp(radius, 0.f, std::min(box.width, box.height) / 2);

    // An edge is smooth because it fades out over one pixel.
    const float halfPixel = 0.5f / scale;
    // Steps grow with the root of the radius in pixels: 16 pixels give 6 steps a corner.
    RoundedRings rings(box, radius, std::clamp(CeilToInt(std::sqrt(radius * scale) * 1.5f), 1, 32));
    rings.AddRing(-halfPixel, color.WithAlpha(0));
    rings.AddRing(halfPixel, color);
    if (stroke > 0) {
        // With a half pixel of 0.25, a stroke of 3 is solid from 0.25 to 2.75 and gone at 3.25.
        // The maximum keeps a very thin stroke's rings from crossing.
        rings.AddRing(std::max(stroke - halfPixel, halfPixel), color);
        rings.AddRing(stroke + halfPixel, color.WithAlpha(0));
    } else {
        rings.FillLastRing();
    }
    list.AddMesh(rings.vertices, rings.indices);
}

} // namespace Engine
