#include "game/play/stage/SnakeT2.h"

#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "game/model/GameSettings.h"
#include "game/play/stage/SnakeHeadT2.h"
#include "platform/assets/Templates.h"
#include "platform/scene/Time.h"

SnakeT2::SnakeT2(const SnakeRecipe& recipe)
    : PlayerSnake(recipe, SnakeBuild::Stage()), magnet(dynamic_cast<SnakeHeadT2&>(head())) {
    const GameSettings& settings = GameSettings::instance();
    if (!settings.TEST_SHOW_ROTATION_GUIDE && !std::ranges::count(settings.guideStages, Game::stageId)) return;
    sprGuideCurr = Engine::Templates::Instantiate("Game/GuideCurr").GetComponent<Engine::SpriteRenderer>();
    sprGuideNext = Engine::Templates::Instantiate("Game/GuideNext").GetComponent<Engine::SpriteRenderer>();
}

void SnakeT2::Update(float deltaTime) {
    const float accrued = Hastened(deltaTime);
    if (hasMomentaryShield()) momentaryShieldDuration -= accrued;
    elapsed += accrued;
    if (elapsed < stepTime()) return;
    for (; elapsed >= stepTime(); elapsed -= stepTime()) Move(stepTime());
    magnet.Update(accrued);
}

void SnakeT2::Move(float stepTime) {
    PlayerSnake::Move(stepTime);
    if (sprGuideCurr) PlaceGuides();
}

void SnakeT2::PlaceGuides() {
    sprGuideCurr->object().SetPosition(Vector3Extension::ToUnitPosition(centerPosition()));
    Engine::SceneObject& next = sprGuideNext->object();
    next.SetPosition(Vector3Extension::ToUnitPosition(trail().nextCenter()));
    next.SetEulerAngles({0, 0, angle() * Engine::RAD_TO_DEG + (trail().clockwise() ? 20.f : 160.f)});
    sprGuideNext->flipX = trail().clockwise();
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
    for (const auto& guide : {sprGuideCurr, sprGuideNext})
        if (guide) guide->object().SetActive(shown);
}

void SnakeT2::Dispose() {
    for (const auto& guide : {sprGuideCurr, sprGuideNext})
        if (guide) guide->object().DestroyNow();
    root().DestroyNow();
}
