#pragma once

#include <utility>

#include "platform/base/Math.h"

/// Triangles and segments in the plane.
namespace Tavrin::GeomUtil {

/// For either winding. Whether a point on an edge is inside depends on the order of the corners.
bool PointInTriangle2D(Engine::Vec2 p, Engine::Vec2 t0, Engine::Vec2 t1, Engine::Vec2 t3);

bool Approximately(float a, float b, float tolerance = 0.00001f);
float CrossProduct2D(Engine::Vec2 a, Engine::Vec2 b);

/// Whether two segments meet, their ends included. `intersection` becomes that point, the middle of the overlap for
/// segments on one line, or zero.
bool IntersectLineSegments2D(Engine::Vec2 a1, Engine::Vec2 a2, Engine::Vec2 b1, Engine::Vec2 b2,
                             Engine::Vec2& intersection);

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

} // namespace Tavrin::GeomUtil
