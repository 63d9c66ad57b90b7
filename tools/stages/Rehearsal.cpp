/*
 * Plays one stage in the game's own frame loop, stepped by hand, with a pilot supplying the taps.
 * The constructor sets the shared game state, loads the scene, waits out the announcement and
 * starts the run. After that each step asks the pilot for a tap, advances the loop and records how
 * near the head came to an obstacle.
 */
#include "tools/stages/Rehearsal.h"

#include <cmath>

#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/stage/StageTemplate.h"
#include "game/play/stage/triggers/CheckPointTrigger.h"
#include "game/server/PlayState.h"
#include "platform/assets/Templates.h"
#include "platform/base/Random.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace {

/// How long the stage panel announces the stage. Path movers are held meanwhile, but their waits go on counting.
double AnnouncementSeconds() {
    const Engine::SceneObject* info = Engine::Templates::Get("Panels/GameStage").FindChild("widStageInfo");
    return info->GetComponent<Engine::ClipPlayer>()->GetClip("announce").length;
}

} // namespace

Rehearsal::Rehearsal(int stageId, int seed, Route route) : pilot(std::move(route)) {
    // The game starts the run in the frame after the announcement has ended; the seed moves that by a few frames.
    static const long introductionFrames = std::lround(AnnouncementSeconds() / FRAME) + 1;
    Game::isStarted = false;
    Game::SetMode(GameMode::Stage, stageId);
    GameService::PLAY_LOG().Reset();
    Engine::Scene::Load("StageRehearsal");
    Engine::FrameLoop::Step(FRAME);
    // Seeded after the load and the first frame, so random draws made in those do not shift the
    // run's own sequence.
    Engine::Random::Seed(seed);

    controller = Engine::Scene::FindFirst<GameMainT2>();
    if (!controller->Prepare()) throw std::runtime_error("it cannot be loaded");
    Engine::FrameLoop::Step(FRAME);
    controller->Init();
    // Seed 2 waits exactly the introduction, seed 1 two frames fewer and seed 3 two more.
    for (long frame = 0; frame < introductionFrames + 2 * (seed - 2); ++frame) Engine::FrameLoop::Step(FRAME);
    Game::isStarted = true;
    controller->StartGame();
}

void Rehearsal::Step(double seconds) {
    // Asked once a step, because asking also moves the pilot's clock on.
    if (pilot.ShouldTap(*controller)) Dispatch(GameEventType::TurnSnake);
    Engine::FrameLoop::Step(seconds);
    const float distance = Engine::Physics::FindNearest(head(), Constants::TAG_OBSTACLE).distance;
    if (distance < closest.distance) closest = {distance, controller->elapsed(), head()};
}

bool Rehearsal::RunFor(double seconds) {
    // Rounded, so 0.1 seconds gives 6 frames even if the division lands just below. A cleared
    // stage also ends the loop early, so false does not by itself mean death.
    for (long frames = std::lround(seconds / FRAME); frames > 0 && controller->isStarted(); --frames) Step();
    return controller->isStarted();
}

void Rehearsal::ContinueFrom(int checkPoint) {
    // An index out of range throws `std::out_of_range`.
    stage().GetComponentsInChildren<CheckPointTrigger>().at(checkPoint)->Show();
    controller->Continue();
}

void Rehearsal::MakeGhost() {
    controller->snake()->SetMagnet({});
    controller->snake()->head().object().GetComponent<Engine::Collider>()->SetEnabled(false);
}

Engine::SceneObject& Rehearsal::stage() const {
    return controller->stage()->object();
}

bool Rehearsal::isCleared() const {
    return !controller->isStarted() && !controller->snake()->head().isDead();
}

Engine::Vec2 Rehearsal::head() const {
    return controller->snake()->headWorldPosition();
}
