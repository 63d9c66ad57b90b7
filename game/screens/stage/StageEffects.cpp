/*
 * Listens for game events until it is destroyed and replays a burst at the snake's head at a clear
 * or a game over, with a shake of the stage for the latter.
 */
#include "game/screens/stage/StageEffects.h"

#include "framework/runtime/events/EventBusExtension.h"
#include "game/play/stage/GameMainT2.h"
#include "platform/assets/Fields.h"
#include "platform/motion/Tween.h"

void StageEffects::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, gameMain, deathBurst, clearBurst);
}

void StageEffects::OnCreate() {
    Tavrin::EventBusSystem::EventBusExtension::BindUntilDestroy<GameEventType>(*this,
                                                                               {this, &StageEffects::OnGameEvent});
}

void StageEffects::OnGameEvent(GameEventType event) {
    if (event == GameEventType::GameClear) ShowAtHead(*clearBurst);
    if (event != GameEventType::GameOver) return;
    ShowAtHead(*deathBurst);
    // The follow camera would undo a shake of its own, so it is the stage that shakes.
    Engine::Tweens::Shake(gameMain->object(), 0.35f, 0.22f, 40, 60, true);
}

void StageEffects::ShowAtHead(Engine::SceneObject& effect) {
    // The bursts play on being switched on, so one that is still on has to go off first. It moves
    // while it is off, so that it starts at the head.
    effect.SetActive(false);
    effect.SetPosition(gameMain->snake()->headWorldPosition());
    effect.SetActive(true);
}
