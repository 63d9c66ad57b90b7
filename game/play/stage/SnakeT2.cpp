/*
 * Runs the stage snake in steps of `stepTime()`, however long the frames are. `Update` banks the
 * accrued time, spends it on calls of `Move`, and gives the same accrued time to the shield and
 * the magnet.
 */
#include "game/play/stage/SnakeT2.h"

#include "game/model/Game.h"
#include "game/model/GameSettings.h"
#include "game/play/stage/SnakeHeadT2.h"
#include "platform/scene/Time.h"

SnakeT2::SnakeT2(const SnakeRecipe& recipe)
    : PlayerSnake(recipe, SnakeBuild::Stage()), magnet(dynamic_cast<SnakeHeadT2&>(head())) {
    const GameSettings& settings = GameSettings::instance();
    if (settings.TEST_SHOW_ROTATION_GUIDE || std::ranges::count(settings.guideStages, Game::stageId)) guides.Create();
}

void SnakeT2::Update(float deltaTime) {
    const float accrued = Hastened(deltaTime);
    if (hasMomentaryShield()) momentaryShieldDuration -= accrued;
    elapsed += accrued;
    // What is left over waits for the next frame: 0.05 banked at a step of 0.02 makes two moves
    // and keeps 0.01.
    for (; elapsed >= stepTime(); elapsed -= stepTime()) Move(stepTime());
    // Also in frames without a step, or a quick screen would make the magnet last longer.
    magnet.Update(accrued);
}

void SnakeT2::Move(float stepTime) {
    PlayerSnake::Move(stepTime);
    guides.Place(*this);
}

void SnakeT2::CheckHit() {
    if (!hasMomentaryShield()) PlayerSnake::CheckHit();
}

void SnakeT2::Show() {
    SetShown(true);
    Update(Engine::Time::delta());
}

void SnakeT2::SetShown(bool shown) {
    head().object().SetActive(shown);
    guides.SetShown(shown);
}

void SnakeT2::Dispose() {
    // The guides are instantiated on their own, without a parent, so they need their own disposal
    // besides the root's.
    guides.Dispose();
    root().DestroyNow();
}
