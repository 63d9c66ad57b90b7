/*
 * Answers triangle and segment questions from the signs and ratios of 2D cross products.
 */
#include "framework/core/geometry/GeomUtil.h"

#include <algorithm>

#include "framework/core/math/MathUtil.h"

namespace Tavrin::GeomUtil {

using Engine::Vec2;

bool PointInTriangle2D(Vec2 p, Vec2 t0, Vec2 t1, Vec2 t3) {
    const float s = CrossProduct2D(p - t0, t3 - t0);
    const float t = CrossProduct2D(t1 - t0, p - t0);
    // Divided by `area`, s and t are the weights of the corners t1 and t3, so opposite signs put
    // the point outside.
    if ((s < 0) != (t < 0)) return false;
    const float area = CrossProduct2D(t1 - t0, t3 - t0);
    return area < 0 ? s <= 0 && s + t >= area : s >= 0 && s + t <= area;
}

bool Approximately(float a, float b, float tolerance) {
    return MathUtil::IsSame(a, b, tolerance);
}

float CrossProduct2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IntersectLineSegments2D(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, Vec2& intersection) {
    const Vec2 r = a2 - a1, q = b2 - b1, w = b1 - a1;
    const float rxq = CrossProduct2D(r, q), wxr = CrossProduct2D(w, r);
    intersection = {};

    // Parallel segments have a cross product near 0, and dividing by it would be meaningless.
    if (!Approximately(rxq, 0)) {
        const float alongA = CrossProduct2D(w, q) / rxq, alongB = wxr / rxq;
        if (!(alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1)) return false;
        intersection = a1 + r * alongA;
        return true;
    }
    if (!Approximately(wxr, 0)) return false;

    // On one line: where the ends of the second segment lie along the first.
    float start = glm::dot(w, r) / glm::dot(r, r);
    float end = start + glm::dot(q, r) / glm::dot(r, r);
    if (end < start) Swap(start, end);
    if (!(start <= 1 && end >= 0)) return false;
    // Clips the overlap to the first segment and takes its middle: (0,0)-(4,0) and (2,0)-(6,0)
    // overlap from 0.5 to 1, so 0.75 gives (3,0).
    intersection = a1 + r * Engine::Lerp(std::max(start, 0.f), std::min(end, 1.f), 0.5f);
    return true;
}

} // namespace Tavrin::GeomUtil
