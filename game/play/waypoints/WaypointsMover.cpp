/*
 * Moves an object along a path by turning elapsed time into distance and using that distance up
 * part by part. Travel counts the time, Advance walks the parts, and ReachWaypoint decides at each
 * waypoint whether to wait, finish or start the next part. Waiting and finishing both clear
 * isRunning, which makes Travel do nothing. A change of speed or pause state must count the time
 * so far first.
 */
#include "game/play/waypoints/WaypointsMover.h"

#include "game/play/waypoints/BezierApproximation.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Time.h"

namespace Tavrin::Waypoints {

using Engine::Vec3;

void WaypointsMover::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, path, startWaypoint, loopType, destroyWhenFinished, alignToDirection, rotationOffset,
                  useFlipX, useFlipY, pathData);
    // Stored as "speed", unlike the member's name.
    fields.Add("speed", unitsPerSecond);
}

void WaypointsMover::OnCreate() {
    startScale = object().localScale();
    Run();
}

void WaypointsMover::Go(Path& newPath, int startIndex) {
    path = newPath;
    // Replaces the start for later runs too, so a plain Run begins here again.
    startWaypoint = newPath.waypoints.at(startIndex);
    Run();
}

void WaypointsMover::Run() {
    if (!path || path->waypoints.empty()) return;
    // A wait left over from an earlier run would otherwise wake up and begin a part in the middle
    // of this one.
    delay.Stop();
    // Comes before ReachWaypoint, which may stop the run again at once for a delay or a finish.
    StartRunning();
    aim = path->CapturePosition(path->GetIndex(startWaypoint.get()));
    object().SetPosition(aim.position);
    travelled = 0;
    passedWaypointsCount = 0;
    isForwardDirection = true;
    countedUntil = Engine::Time::now();
    if (ReachWaypoint()) Advance();
}

void WaypointsMover::Pause() {
    if (isPaused) return;
    // Counted while isPaused is still false, so the time up to the pause becomes travel.
    CountDistance();
    isPaused = true;
    OnPause();
}

void WaypointsMover::Resume() {
    if (!isPaused) return;
    // Counted while isPaused is still true, so the length of the pause is dropped.
    CountDistance();
    isPaused = false;
    OnResume();
}

void WaypointsMover::SetSpeed(float speed) {
    // Time already gone is charged at the old speed: 2 seconds at speed 3 stay 6 units whatever
    // the new speed is.
    CountDistance();
    unitsPerSecond = speed;
}

void WaypointsMover::CountDistance() {
    // The mark moves on even when nothing is added, which is how paused and waiting time is
    // discarded.
    const double seconds = Engine::Time::now() - std::exchange(countedUntil, Engine::Time::now());
    if (isRunning && !isPaused) travelled += float(seconds) * std::max(unitsPerSecond, 0.f);
}

void WaypointsMover::Travel() {
    if (!isRunning || isPaused || !path) return;
    CountDistance();
    Advance();
    FaceDirection();
    Flip();
}

void WaypointsMover::Advance() {
    // A path without length would never use the distance up, so one call takes at most a round trip of empty parts.
    for (int emptyParts = 0; travelled > partLength; emptyParts = partLength > 0 ? 0 : emptyParts + 1) {
        // With 5 units to travel and parts of length 2, 3 and then 1 are left, and the object ends
        // 1 unit into the third part.
        travelled -= partLength;
        MoveTo(path->GetPoint(part, 1));
        if (emptyParts > 2 * path->waypointsCount()) travelled = 0;
        // After a wait, the distance still left is used in the next part.
        if (!ReachWaypoint()) return;
    }
    MoveTo(path->GetPoint(part, partLength > 0 ? travelled / partLength : 0));
}

bool WaypointsMover::ReachWaypoint() {
    if (!path->HasDelay(aim.index)) return BeginNextPart();
    StopRunning();
    delay = StartRoutine(WaitAtWaypoint(path->GetDelay(aim.index)));
    return false;
}

Engine::Routine WaypointsMover::WaitAtWaypoint(float seconds) {
    co_await Engine::Seconds(seconds);
    // The mover is still stopped here, so the wait is discarded; after StartRunning it would count
    // as travel and the object would leap ahead.
    CountDistance();
    StartRunning();
    if (path && BeginNextPart()) Advance();
}

bool WaypointsMover::BeginNextPart() {
    if (HasFinished()) {
        // Stopping first lets a callback call Go without its new run being stopped again.
        StopRunning();
        onFinished.Invoke(*this);
        if (destroyWhenFinished) object().Destroy();
        return false;
    }
    const int count = path->waypointsCount();
    // The jump goes back through ReachWaypoint so that a delay on the first waypoint is kept. With
    // a single waypoint, first and last are the same and the jump would repeat without end.
    if (loopType == LoopType::Loop && isAtLastWaypoint() && count > 1) {
        aim = path->CapturePosition(0);
        object().SetPosition(aim.position);
        return ReachWaypoint();
    }
    if (loopType == LoopType::PingPong) TurnAtEnds();

    const Path::Aim from =
        std::exchange(aim, path->CapturePosition((aim.index + count + (isForwardDirection ? 1 : -1)) % count));
    part = path->GetPart(from, aim, isForwardDirection);
    partLength = BezierApproximation::GetLength(part);
    // Nothing has moved yet on the first part, so the direction comes from a point one hundredth
    // along it.
    if (++passedWaypointsCount == 1) {
        lastDirection = Engine::Normalized(path->GetPoint(part, 0.01f) - object().position());
        FaceDirection();
    }
    return true;
}

bool WaypointsMover::HasFinished() const {
    // The count stops a run that starts at waypoint 0 from ending at once. A closed path ends at 0
    // wherever it began: from 2 of 4 it takes two parts.
    const bool lapDone = path->isClosed && aim.index == 0 && passedWaypointsCount > 0;
    return loopType == LoopType::Once && (lapDone || isAtLastWaypoint());
}

// On a closed path only waypoint 0 turns the mover, so whole laps alternate in direction. A run
// that starts at 0 sets off forward.
void WaypointsMover::TurnAtEnds() {
    if (aim.index == 0)
        isForwardDirection = !isForwardDirection || passedWaypointsCount == 0;
    else if (isAtLastWaypoint())
        isForwardDirection = false;
}

void WaypointsMover::MoveTo(Vec3 point) {
    // Must be worked out before UpdatePoint, which may move the object onto the point.
    lastDirection = Engine::Normalized(point - object().position());
    UpdatePoint(point);
}

void WaypointsMover::FaceDirection() {
    if (alignToDirection && lastDirection != Vec3(0))
        SetRotationAngle(std::atan2(lastDirection.y, lastDirection.x) * Engine::RAD_TO_DEG + rotationOffset);
}

void WaypointsMover::Flip() {
    Vec3 scale = object().localScale();
    for (int axis : {0, 1}) {
        // The starting pose counts as facing the positive axis, even with a negative scale.
        // Starting at -2, facing is 2, so moving left flips the scale to 2; facing is then -2 and
        // it stays so until the object moves right.
        const float facing = scale[axis] * (startScale[axis] < 0 ? -1.f : 1.f);
        if ((axis == 0 ? useFlipX : useFlipY) && facing * lastDirection[axis] < 0) scale[axis] = -scale[axis];
    }
    if (scale != object().localScale()) object().SetLocalScale(scale);
}

} // namespace Tavrin::Waypoints
