/*
 * Builds the tutorial's snake from its templates and moves it frame by frame while `isReady`
 * holds. `Init` must run first, since the figure that turning, growing and changing work on exists
 * only from then. Waiting is that one flag: `Pause` clears it, `Resume` and `Turn` set it. Eaten
 * food comes in as an event, and goes out as growth and a second event.
 */
#include "game/screens/tutorial/TutorialSnake.h"

#include "framework/runtime/events/EventBusExtension.h"
#include "game/model/G.h"
#include "game/play/stage/StageCamera.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Time.h"

void TutorialSnake::Describe(Engine::Fields& fields) {
    fields.Add("headTemplate", headTemplate).Required();
    fields.Add("bodyTemplate", bodyTemplate).Required();
}

void TutorialSnake::Init(int snakeId, int decoId) {
    const SnakeBuild build = SnakeBuild::Stage();
    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas", &object());
    figure =
        std::make_unique<SnakeFigure>(SnakeRecipe{canvas, *headTemplate, *bodyTemplate, snakeId, decoId, {}}, build);
    // It starts a little longer than in a stage, as if it had just been fed.
    figure->Grow(build.initialLength, false);
    guides.Create();
    StageCamera::Follow(figure->head().object());
    isReady = true;
    // Bound last, so that a food event finds the figure built.
    Tavrin::EventBusSystem::EventBusExtension::BindUntilDestroy<GameEventType>(
        *this, {this, &TutorialSnake::OnGameEventWithParams});
}

void TutorialSnake::OnFrame() {
    // Stopped time would not hold it: it would go on with the step time that it has saved up.
    if (!isReady || G::isPaused || Engine::Time::delta() == 0) return;
    figure->StepAtMostOnce(Engine::Time::delta());
    guides.Place(*figure);
}

void TutorialSnake::Turn() {
    Resume();
    figure->Turn();
    Dispatch(GameEventType::E_Turn);
}

void TutorialSnake::Grow(int level) {
    figure->Grow(level, true);
    figure->Grow(level, false);
}

void TutorialSnake::Change(int snakeId, int decoId) {
    figure->SetColor(SnakeColors::instance()[snakeId]);
    figure->SetDeco(decoId);
}

void TutorialSnake::OnGameEventWithParams(GameEventType event, const std::any& parameter) {
    if (event != GameEventType::HitFood) return;
    // `HitFood` has to carry an int, as the cast throws on another type. The event is tested first
    // because others may carry something else.
    const int code = std::any_cast<int>(parameter);
    // A code of 2 grows the snake and is announced; -1 does neither.
    if (code < 0) return;
    Grow(code);
    Dispatch(GameEventType::E_GetFood);
}
