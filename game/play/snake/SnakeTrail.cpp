/*
 * Moves a head round a circle and keeps its past points, newest first, as the trail. Advance pays
 * out growth, rotates, shifts the trail by a point and then rebuilds the thinned body that drawing
 * and the self-hit test read.
 */
#include "game/play/snake/SnakeTrail.h"

#include <ranges>

#include "game/model/GameSettings.h"

using Engine::Vec3;

namespace {

constexpr float RAD360 = 6.2831855f;

float SquaredGap(const Vec3& a, const Vec3& b) {
    const float x = a.x - b.x, y = a.y - b.y;
    return x * x + y * y;
}

} // namespace

SnakeTrail::SnakeTrail(float scale, Vec3 center)
    : circleRadius(GameSettings::instance().snakeRotateRadius * scale),
      angularSpeed(GameSettings::instance().snakeBaseSpeed / circleRadius * scale),
      bodyDistanceMax(GameSettings::instance().snakeBodyDistanceMax),
      circleCenter(center),
      positions{PointOnCircle()},
      body{head()} {}

Vec3 SnakeTrail::PointOnCircle() const {
    return {circleCenter.x + circleRadius * std::cos(rad), circleCenter.y + circleRadius * std::sin(rad), 0};
}

Vec3 SnakeTrail::nextCenter() const {
    return circleCenter + Vec3(std::cos(rad), std::sin(rad), 0) * (2 * circleRadius);
}

void SnakeTrail::Advance(float stepTime) {
    Grow();
    rad += angularSpeed * rotate * stepTime;
    if (rad >= RAD360)
        rad -= RAD360;
    else if (rad < -RAD360)
        rad += RAD360;
    positions.push_front(PointOnCircle());
    positions.pop_back();
    RebuildBody();
}

void SnakeTrail::Turn() {
    // The new centre needs the old angle, so it comes first. The head stays put: from centre 0,
    // radius 10 and angle 0 it is at x = 10, and from centre 20 at half a turn it is again at 10.
    circleCenter = nextCenter();
    rad += Engine::PI;
    rotate = -rotate;
}

void SnakeTrail::Grow() {
    // With a delay of 3, two calls only count down and the third grows. Nothing counts down while
    // no growth is owed.
    if (positionIncr <= 0 || (positionIncrDelay > 0 && --positionIncrDelay > 0)) return;
    --positionIncr;
    // The copy of the tail is what pop_back removes in Advance, so the real tail point stays.
    positions.push_back(positions.back());
}

void SnakeTrail::RebuildBody() {
    body.assign(1, head());
    if (length() < 2) return;
    const auto lastTwo = positions.end() - 2;
    for (auto point = positions.begin() + 1; point < lastTwo; ++point)
        if (SquaredGap(body.back(), *point) >= bodyDistanceMax) body.push_back(*point);
    body.insert(body.end(), lastTwo, positions.end());
    std::ranges::reverse(body);
}

std::vector<Vec3> SnakeTrail::CalcBodyPositionsT2H() const {
    std::vector<Vec3> points{positions.back()};
    for (auto point = positions.rbegin(); point != positions.rend(); ++point)
        if (SquaredGap(points.back(), *point) > bodyDistanceMax) points.push_back(*point);
    if (SquaredGap(points.back(), head()) >= 1e-10f) points.push_back(head());
    return points;
}

float SnakeTrail::AngleBack(int stepsBack) const {
    const Vec3 back = positions[std::min(stepsBack, length() - 1)] - head();
    return std::atan2(back.y, back.x);
}

bool SnakeTrail::TouchesItself(float reach) const {
    const auto isNear = [&, from = head()](const Vec3& point) { return SquaredGap(point, from) < reach * reach; };
    // From the head backwards, the first run of near points is the neck and is skipped. Near,
    // near, far, near is a hit; near, near, far is not.
    return std::any_of(std::find_if_not(body.rbegin(), body.rend(), isNear), body.rend(), isNear);
}
