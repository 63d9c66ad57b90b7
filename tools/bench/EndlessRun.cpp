/*
 * Plays the endless mode without a player, frame by frame. StartLate changes the shared settings
 * before Start loads the scene, and PlayFrame then steers and feeds before it steps the loop and
 * builds the picture.
 */
#include "tools/bench/EndlessRun.h"

#include <cmath>

#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/play/endless/GameMain.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

using namespace Engine;

namespace EndlessRun {
namespace {

constexpr int FRAMES_BETWEEN_MEALS = 60;

} // namespace

GameMain& Start() {
    GameData::instance().SetTutorialFlag("tutorial_endless");
    Scene::Load("Game");
    GameMain* run = nullptr;
    do {
        FrameLoop::Step(FRAME);
        run = Scene::FindFirst<GameMain>();
    } while (!run || !run->isStarted());
    return *run;
}

GameMain& StartLate(int segments) {
    GameSettings& settings = GameSettings::instance();
    settings.fieldInitialScale = settings.fieldScaleMin;
    settings.snakeInitialLength = segments;
    settings.snakeGrowLength = 0;
    settings.speedIncreaseParam = 0;
    settings.obstacleSpawnTimeProb = 50;
    return Start();
}

void Steer(GameMain& run) {
    // The target lies 0.15 radians further round the circle than the head: from (395, 0) it is
    // about (391, 59).
    constexpr float ORBIT = 395, AIM_AHEAD = 0.15f, SLACK = 0.25f;
    const SnakeTrail& trail = run.snake()->trail();
    const Vec2 head = trail.head();
    const float bearing = std::atan2(head.y, head.x) + AIM_AHEAD;
    const Vec2 toGoal = glm::normalize(ORBIT * Vec2(std::cos(bearing), std::sin(bearing)) - head);
    // The snake turns only when the target lies within about 75 degrees of the direction from the
    // trail's centre out to the head, as acos(0.25) is 75.5 degrees.
    if (glm::dot(toGoal, glm::normalize(head - Vec2(trail.center()))) > SLACK) Dispatch(GameEventType::TurnSnake);
    run.snake()->IncrShield(1);
}

void PlayFrame(GameMain& run, DrawList& list) {
    static int frame = 0;
    Steer(run);
    FoodGroup& food = run.cast().foodGroup;
    // Meals fall on calls 60, 120 and so on. The counter is static, so it carries on from one run
    // to the next.
    if (++frame % FRAMES_BETWEEN_MEALS == 0 && !food.foods().empty())
        food.CheckHit({food.foods().front()->x(), food.foods().front()->y(), 0});
    FrameLoop::Step(FRAME);
    Graphics::BuildFrame(list);
}

} // namespace EndlessRun
