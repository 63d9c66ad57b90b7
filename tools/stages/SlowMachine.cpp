#include "tools/stages/SlowMachine.h"

#include <algorithm>

#include "backend/operations/PlayCheck.h"
#include "backend/wire/PlayEvidence.h"
#include "backend/wire/Refusal.h"
#include "game/model/Constants.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/snake/PlayerSnake.h"
#include "game/play/snake/SnakeTrail.h"
#include "game/play/stage/pieces/StageGround.h"
#include "game/server/PlayState.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "tools/stages/Rehearsal.h"

namespace SlowMachine {
namespace {

constexpr double FRAME = Rehearsal::FRAME;
constexpr double LONGEST_RUN = 120;
/// The tap that a bouncing finger doubles.
constexpr int DOUBLED_TAP = 3;
/// Between taps that steer, as quick as a player's.
constexpr double LEAST_TAP_GAP = 0.15;

/// In world units.
float HeadRadius(const Rehearsal& rehearsal) {
    const Engine::SceneObject& head = rehearsal.run().snake()->head().object();
    const Engine::Vec3 scale = glm::abs(head.worldScale());
    return head.GetComponent<Engine::CircleCollider>()->radius() * std::max(scale.x, scale.y);
}

/// Between the head's collider and the nearest lethal collider, in world units.
float Gap(const Rehearsal& rehearsal, float headRadius) {
    return Engine::Physics::FindNearest(rehearsal.head(), Constants::TAG_OBSTACLE).distance - headRadius;
}

void RunOut(Rehearsal& rehearsal, double frame, double until) {
    while (rehearsal.run().isStarted() && rehearsal.run().elapsed() < until) rehearsal.Step(frame);
}

/// Ends the run if it goes on, and judges its log on the clock that sees the least of it.
void Finish(Rehearsal& rehearsal, int stageId, int continues, const Backend::PlayLimits& limits, Outcome& outcome) {
    outcome.cleared = rehearsal.isCleared();
    if (rehearsal.run().isStarted()) rehearsal.run().ForceQuit();
    outcome.seconds = rehearsal.run().elapsed();
    outcome.log = GameService::PLAY_LOG().ToBase64();
    // A clock in whole seconds may see a second less than was played.
    const double seen = std::max(0.0, std::ceil(double(outcome.seconds)) - 1);
    try {
        const Backend::PlayEvidence evidence(outcome.log);
        const std::array<float, 4>& extent = limits.StageOf(stageId)->extent;
        for (const Backend::PlayEvidence::Event& event : evidence.events) {
            const float x = float(event.x) / 100, y = float(event.y) / 100;
            const float beyond = std::max({extent[0] - x, extent[1] - y, x - extent[2], y - extent[3]});
            if (event.type == Backend::PlayEvidence::TURN_LEFT || event.type == Backend::PlayEvidence::TURN_RIGHT)
                outcome.turnBeyond = std::max(outcome.turnBeyond, beyond);
            else if (event.type >= Backend::PlayEvidence::HIT_FOOD)
                outcome.headBeyond = std::max(outcome.headBeyond, beyond);
        }
        Backend::CheckPlay(evidence, limits,
                           {.stage = stageId, .serverSeconds = seen, .latitude = 0, .continues = continues});
    } catch (const Backend::Refusal& refusal) {
        outcome.refusal = refusal.what();
    }
}

} // namespace

Engine::Vec2 EdgeOf(const Engine::SceneObject& stage, int side) {
    const int axis = side % 2;
    const float outward = side < 2 ? -1 : 1;
    Engine::Vec2 edge(0);
    float farthest = -1e9f;
    for (const Floor* floor : stage.GetComponentsInChildren<Floor>(true))
        for (Engine::Vec2 point : floor->hole ? std::vector<Engine::Vec2>() : floor->WorldPoints()) {
            point[axis] += outward * floor->width / 2;
            if (point[axis] * outward > farthest) {
                farthest = point[axis] * outward;
                edge = point;
            }
        }
    return edge;
}

bool Heads(const PlayerSnake& snake, Engine::Vec2 target) {
    const Engine::Vec2 head(snake.headWorldPosition()), centre = Engine::Vec2(snake.centerPosition()) / 100.f;
    return glm::dot(head - centre, target - head) < 0;
}

Outcome LongFrameBeforeAWall(int stageId, int seed, const Backend::PlayLimits& limits) {
    const Route route = Route::OfStage(stageId);
    const int side = (seed - 1) % 4;
    // Where the route comes nearest to the floors' edge on that side.
    double breakOff = 0;
    Engine::Vec2 edge;
    {
        Rehearsal rehearsal(stageId, seed, route);
        edge = EdgeOf(rehearsal.stage(), side);
        float nearest = 1e9f;
        // Before a checkpoint, so that a continue brings the snake back to the start of its route.
        while (rehearsal.run().isStarted() && rehearsal.run().elapsed() < LONGEST_RUN &&
               rehearsal.run().continueCentre() == Engine::Vec3(0)) {
            rehearsal.Step(FRAME);
            if (const float distance = glm::distance(rehearsal.head(), edge); distance < nearest) {
                nearest = distance;
                breakOff = rehearsal.run().elapsed();
            }
        }
    }
    Rehearsal rehearsal(stageId, seed, route);
    Outcome outcome;
    RunOut(rehearsal, FRAME, breakOff);
    rehearsal.Follow({});
    const float headRadius = HeadRadius(rehearsal);
    // What the head covers in a frame and a step, in world units: the last frame before it would touch.
    const float near = limits.stageSnake.topSpeed * float(FRAME + SnakeTrail::BASE_STEP) / 100;
    double lastTap = -1;
    while (rehearsal.run().isStarted() && rehearsal.run().elapsed() < breakOff + LONGEST_RUN) {
        const bool atTheEdge = glm::distance(rehearsal.head(), edge) < headRadius + 2 * near;
        if (!outcome.longFrameMet && atTheEdge && Gap(rehearsal, headRadius) < near) {
            outcome.longFrameMet = true;
            rehearsal.Step(Engine::Time::LONGEST_FRAME);
            if (!rehearsal.run().isStarted()) break;
            Dispatch(GameEventType::TurnSnake);
        } else if (rehearsal.run().elapsed() > lastTap + LEAST_TAP_GAP && !Heads(*rehearsal.run().snake(), edge)) {
            lastTap = rehearsal.run().elapsed();
            Dispatch(GameEventType::TurnSnake);
        }
        rehearsal.Step(FRAME);
    }
    if (!rehearsal.isCleared() && !rehearsal.run().isStarted()) {
        outcome.continued = true;
        rehearsal.run().Continue();
        // A new snake takes no step as it appears, and the route falls as it did from the start only when it begins a
        // few frames on: two for the first four seeds, three for the next four.
        for (int frame = 2 + (seed - 1) / 4 % 2; frame > 0 && rehearsal.run().isStarted(); --frame) rehearsal.Step();
        rehearsal.Follow(route);
        RunOut(rehearsal, FRAME, rehearsal.run().elapsed() + LONGEST_RUN);
    }
    Finish(rehearsal, stageId, outcome.continued ? 1 : 0, limits, outcome);
    return outcome;
}

Outcome AtRate(int stageId, int seed, double framesASecond, const Backend::PlayLimits& limits) {
    Rehearsal rehearsal(stageId, seed);
    RoutePilot pilot(Route::OfStage(stageId));
    Outcome outcome;
    for (int tapsSoFar = 0; rehearsal.run().isStarted() && rehearsal.run().elapsed() < LONGEST_RUN;) {
        int taps = pilot.TapsDue(rehearsal.run());
        // A finger that bounces: the route's third tap comes twice in its frame, which leaves the snake as it went.
        if (tapsSoFar < DOUBLED_TAP && tapsSoFar + taps >= DOUBLED_TAP) ++taps;
        for (tapsSoFar += taps; taps > 0; --taps) Dispatch(GameEventType::TurnSnake);
        rehearsal.Step(1 / framesASecond);
    }
    Finish(rehearsal, stageId, 0, limits, outcome);
    return outcome;
}

} // namespace SlowMachine
