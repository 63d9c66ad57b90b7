#pragma once

#include <deque>
#include <vector>

#include "platform/base/Math.h"

/// Where a snake is: the circle on which its head runs, and the points that the head has left behind.
/// Positions are gameplay pixels. It starts as one point below its centre, running clockwise.
class SnakeTrail {
public:
    /// The stage snake is the endless one, so many times as large.
    static constexpr float STAGE_SCALE = 3.6f;
    static constexpr float BASE_STEP = 0.016f;

    SnakeTrail(float scale, Engine::Vec3 center);

    /// One step of that many seconds along the circle, with a point of growth if one is due.
    void Advance(float stepTime);
    /// Moves to the circle that touches this one at the head, and so turns the other way.
    void Turn();
    /// Makes the trail so many points longer, one a step.
    void Owe(int points) { positionIncr += points; }
    void DelayGrowth(int steps) { positionIncrDelay = steps; }

    Engine::Vec3 head() const { return positions.front(); }
    int length() const { return int(positions.size()); }
    Engine::Vec3 center() const { return circleCenter; }
    /// The centre to which a turn would lead now.
    Engine::Vec3 nextCenter() const;
    bool clockwise() const { return rotate < 0; }
    float rotateRadius() const { return circleRadius; }
    /// The direction, in radians, from the head to the point that it left `stepsBack` steps ago.
    float AngleBack(int stepsBack) const;

    /// The points at which the body is drawn, from the tail to the head: the trail less its repeated points.
    const std::vector<Engine::Vec3>& bodyPositions() const { return body; }
    /// The same, thinned out from the tail instead of from the head.
    std::vector<Engine::Vec3> CalcBodyPositionsT2H() const;
    /// Whether the head is within `reach` of the body beyond its own neck.
    bool TouchesItself(float reach) const;

private:
    Engine::Vec3 PointOnCircle() const;
    void Grow();
    void RebuildBody();

    float circleRadius;
    float angularSpeed;
    /// Squared. A trail point nearer than this to the last body point is left out.
    float bodyDistanceMax;
    Engine::Vec3 circleCenter;
    float rad = 4.712389f;
    float rotate = -1;
    /// From the head to the tail.
    std::deque<Engine::Vec3> positions;
    std::vector<Engine::Vec3> body;
    int positionIncr = 0;
    int positionIncrDelay = 0;
};
