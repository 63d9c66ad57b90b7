#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace Engine {
class Fields;
}

/// The line along which a stage piece lies, in its object's space: through `points`, or round the object at `radius`.
struct Line {
    std::vector<Engine::Vec2> points;
    /// A smooth curve through the points, in place of straight lines.
    bool curved = false;
    bool closed = false;

    float radius = 0;
    /// Makes the arc a spiral.
    float endRadius = 0;
    /// From and to, in degrees counter-clockwise from the right. They may span several turns, either way.
    Engine::Vec2 angles{0, 360};

    void Describe(Engine::Fields& fields);

    bool isLoop() const { return closed || (radius > 0 && endRadius == 0 && std::abs(angles.y - angles.x) == 360); }
    /// As straight pieces. A loop repeats its first point, and a line without points is the object's origin.
    std::vector<Engine::Vec2> Flatten() const;
    /// So many points at even distances, the ends included.
    std::vector<Engine::Vec2> Spread(int count) const;
    float length() const;
};

float DistanceToSegment(Engine::Vec2 point, Engine::Vec2 from, Engine::Vec2 to);
