/*
 * Places two guide sprites from the snake's trail: one on the centre of the present circle, the
 * other on the centre of the next. `Create` makes both together, so `Place` tests just one of
 * them.
 */
#include "game/play/stage/TurnGuides.h"

#include "game/model/Constants.h"
#include "game/play/snake/SnakeFigure.h"
#include "platform/assets/Templates.h"
#include "platform/render/components/SpriteRenderer.h"

using Vector3Extension::ToUnitPosition;

void TurnGuides::Create() {
    sprGuideCurr = Engine::Templates::Instantiate("Game/GuideCurr").GetComponent<Engine::SpriteRenderer>();
    sprGuideNext = Engine::Templates::Instantiate("Game/GuideNext").GetComponent<Engine::SpriteRenderer>();
}

void TurnGuides::Place(const SnakeFigure& snake) {
    if (!sprGuideCurr) return;
    const bool clockwise = snake.trail().clockwise();
    sprGuideCurr->object().SetPosition(ToUnitPosition(snake.centerPosition()));
    Engine::SceneObject& next = sprGuideNext->object();
    next.SetPosition(ToUnitPosition(snake.trail().nextCenter()));
    // The two offsets mirror each other about 90 degrees, and `flipX` mirrors the sprite to match.
    // At a snake angle of 90 degrees, the guide turns to 110 when clockwise and to 250 otherwise.
    next.SetEulerAngles({0, 0, snake.angle() * Engine::RAD_TO_DEG + (clockwise ? 20.f : 160.f)});
    sprGuideNext->flipX = clockwise;
}

void TurnGuides::SetShown(bool shown) {
    // Without `Create` both references are empty and are skipped, so a snake without guides can
    // still be shown and hidden.
    for (const auto& guide : {sprGuideCurr, sprGuideNext})
        if (guide) guide->object().SetActive(shown);
}

void TurnGuides::Dispose() {
    for (const auto& guide : {sprGuideCurr, sprGuideNext})
        if (guide) guide->object().DestroyNow();
}
