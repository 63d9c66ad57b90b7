#pragma once

#include <optional>

#include "game/play/waypoints/Path.h"
#include "platform/base/CallbackList.h"
#include "platform/base/Enum.h"

namespace Tavrin::Waypoints {

/// On an open path, `Loop` jumps from the last waypoint back to the first.
enum class LoopType { Once, Loop, PingPong };
ENGINE_ENUM(LoopType, Once, Loop, PingPong)

/// Carries its object along a path at an even speed, in game time. It starts when it is created, and knows nothing of
/// the game: whoever owns the scene pauses it.
class WaypointsMover : public Engine::Component {
public:
    static constexpr float INITIAL_SPEED = 0.139139f;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Path> path;
    /// The first waypoint, if unset.
    Engine::Ref<Engine::SceneObject> startWaypoint;
    LoopType loopType = LoopType::Loop;
    bool destroyWhenFinished = false;
    bool alignToDirection = false;
    float rotationOffset = 0;
    /// Mirror the object, so that it faces the way it travels.
    bool useFlipX = false;
    bool useFlipY = false;
    /// Runs when a `Once` run ends.
    Engine::CallbackList<WaypointsMover&> onFinished;

    void Run();
    void Go(Path& newPath, int startIndex = 0);
    void Go(Path& newPath, const Engine::SceneObject& start) { Go(newPath, newPath.GetIndex(&start)); }

    /// A wait at a waypoint goes on during a pause.
    void Pause();
    void Resume();
    bool IsPaused() const { return isPaused; }

    /// World units a second. At 0 or less it stands still.
    float speed() const { return unitsPerSecond; }
    void SetSpeed(float speed);
    /// Of the last movement, as a unit vector.
    Engine::Vec3 direction() const { return lastDirection; }

protected:
    void OnCreate() override;
    void OnFrame() override { Travel(); }
    void Travel();

    virtual void StartRunning() { isRunning = true; }
    virtual void StopRunning() { isRunning = false; }
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void SetRotationAngle(float degrees) { object().SetEulerAngles({0, 0, degrees}); }
    virtual void UpdatePoint(Engine::Vec3 point) { object().SetPosition(point); }

private:
    /// Turns the time since the last call into distance along the part.
    void CountDistance();
    void Advance();
    /// Both answer whether it can go straight on.
    bool ReachWaypoint();
    bool BeginNextPart();
    Engine::Routine WaitAtWaypoint(float seconds);
    bool isAtLastWaypoint() const { return !path->isClosed && aim.index == path->waypointsCount() - 1; }
    bool HasFinished() const;
    void TurnAtEnds();
    void MoveTo(Engine::Vec3 point);
    void FaceDirection();
    void Flip();

    float unitsPerSecond = INITIAL_SPEED;
    std::optional<PathData> pathData;
    Path::Aim aim;
    std::vector<Engine::Vec3> part;
    float partLength = 0;
    /// Along the part. Whatever passes its end is carried into the next one.
    float travelled = 0;
    double countedUntil = 0;
    int passedWaypointsCount = 0;
    bool isRunning = false;
    bool isPaused = false;
    bool isForwardDirection = true;
    Engine::Vec3 lastDirection;
    Engine::Vec2 startScale;
    Engine::RoutineHandle delay;
};

} // namespace Tavrin::Waypoints
