/*
 * Turns points into a line whose width and colour blend from the first point to the last, and
 * draws it as one stroke or as separate dots.
 */
#include "platform/render/components/LineRenderer.h"

#include "platform/assets/Fields.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

// Limits the dots of a whole line, however small the spacing.
constexpr int MOST_DOTS = 4096;

void AddDots(DrawList& list, const std::vector<LinePoint>& line, bool loop, float spacing) {
    // How far into the present segment the next dot lies. The remainder carries over corners: with
    // spacing 3 and segments of 4 and 5, dots fall at 0 and 3, then at 6 - 4 = 2 in the second.
    float ahead = 0;
    int dots = 0;
    // An open line stops one point early, while a loop also joins the last point to the first.
    // Adding on the left avoids the wrap of `size() - 1` on an empty line.
    for (size_t i = 0; i + !loop < line.size(); ++i) {
        const LinePoint &from = line[i], &to = line[(i + 1) % line.size()];
        const float length = glm::distance(from.position, to.position);
        // A segment of no length gets no dot, so the division by `length` is never by zero.
        for (; ahead < length && dots < MOST_DOTS; ahead += spacing, ++dots) {
            const float t = ahead / length;
            const LinePoint dot{Lerp(from.position, to.position, t), Lerp(from.width, to.width, t),
                                Lerp(from.color, to.color, t)};
            list.AddLine({&dot, 1});
        }
        ahead -= length;
    }
}

} // namespace

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ENGINE_FIELDS(fields, points, useWorldSpace, loop, width, color, endWidth, endColor, dotSpacing);
}

Rect LineRenderer::localBounds() const {
    if (points.empty()) return {};
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec3& point : points) {
        const Vec2 local = useWorldSpace ? object().InverseTransformPoint(point) : point;
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    const float reach = std::max(width, endWidth.value_or(0)) / 2;
    return Rect::FromCorners(min - reach, max + reach);
}

void LineRenderer::DrawShapes(DrawList& list, Color tint) {
    std::vector<LinePoint> line;
    for (const Vec3& point : points) {
        // `line.size()` is the index of the point being added: the third of five gets 2 / 4 = 0.5.
        const float t = InverseLerp(0, float(points.size() - 1), float(line.size()));
        line.push_back(
            {point, Lerp(width, endWidth.value_or(width), t), Lerp(color, endColor.value_or(color), t) * tint});
    }
    if (useWorldSpace) list.SetTransform(Mat4(1));
    if (dotSpacing > 0)
        AddDots(list, line, loop, dotSpacing);
    else
        list.AddLine(line, loop);
}

} // namespace Engine
