/*
 * Drives a run from two sides, the frame and the event bus. OnFrame moves the clock on and hands
 * the step to Advance, while the two event handlers sort pauses, taps, hits and pickups and pass
 * the outcome to the mode's virtual hooks. The flag started gates the clock, taps, hits and
 * pickups, and with them the uses of snake(), which is null before a run. BeginRun sets it and
 * KillSnake clears it.
 */
#include "game/play/RunController.h"

#include "framework/runtime/events/EventBusExtension.h"
#include "framework/services/haptics/VibrationControl.h"
#include "game/model/G.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/snake/PlayerSnake.h"
#include "game/server/PlayState.h"
#include "platform/assets/Fields.h"
#include "platform/motion/Tween.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Time.h"
#include "platform/widgets/WidgetRoot.h"

using enum GameEventType;
using GameService::PLAY_LOG;
using Tavrin::VibrationStyle;

namespace {

// Stops a vibration that is still running before it starts the new one. The tap in TurnSnake
// vibrates without this.
void VibrateAnew(VibrationStyle style) {
    Tavrin::VibrationControl::Cancel();
    Tavrin::VibrationControl::Vibrate(style);
}

} // namespace

void RunController::Describe(Engine::Fields& fields) {
    fields.Add("canvas", canvas).Required();
    fields.Add("headTemplate", headTemplate).Required();
    fields.Add("bodyTemplate", bodyTemplate).Required();
}

void RunController::OnCreate() {
    using Tavrin::EventBusSystem::EventBusExtension::BindUntilDestroy;
    BindUntilDestroy<GameEventType>(*this, {this, &RunController::OnEvent});
    BindUntilDestroy<GameEventType>(*this, {this, &RunController::OnEventWithParameter});
}

void RunController::BeginRun() {
    playTime = 0;
    eatenFood = 0;
    started = true;
    // Handlers run inside this call, so the clock, the count and the flag are set first and a
    // handler already sees a started run at 0 seconds.
    Dispatch(GameStart);
    PLAY_LOG().SetElapsed(0);
}

void RunController::OnFrame() {
    // Coming back from the background clears the pause flag while the pause dialog still holds time, and a snake
    // would walk on with the step time that it has saved up.
    if (!Game::isPlaying() || !started || Engine::Time::scale() == 0) return;
    playTime += Engine::Time::delta();
    PLAY_LOG().SetElapsed(playTime);
    Advance(Engine::Time::delta());
}

void RunController::OnEvent(GameEventType event) {
    switch (event) {
        case AppPause:
        case GamePause:
        case AppResume:
        case GameResume:
            G::isPaused = event == AppPause || event == GamePause;
            OnPaused(G::isPaused);
            break;
        case TurnSnake:
            if (!Game::isPlaying() || !started) break;
            Dispatch(E_Turn);
            Tavrin::VibrationControl::Vibrate(VibrationStyle::SELECTION);
            snake()->Turn();
            break;
        case HitObstacle:
        case HitSelf:
        case HitField:
            if (started) OnHit(event);
            break;
        default: break;
    }
}

void RunController::OnHit(GameEventType hit) {
    VibrateAnew(VibrationStyle::FAILURE);
    const Engine::Vec3 head = snake()->headPosition();
    if (hit == HitObstacle) {
        PLAY_LOG().AddHitObstacle(head);
        return OnObstacleHit();
    }
    hit == HitSelf ? PLAY_LOG().AddHitSelf(head) : PLAY_LOG().AddHitWall(head);
    OnDead();
}

void RunController::OnEventWithParameter(GameEventType event, const std::any& parameter) {
    if (event != HitFood || !started) return;
    VibrateAnew(VibrationStyle::SUCCESS);
    // The cast throws std::bad_any_cast unless HitFood was sent with exactly an int.
    Eat(std::any_cast<int>(parameter));
}

// Codes from 0 up take the first branch and return, so 10 grows the snake and ends in OnFoodEaten.
// Codes -3 and -4 match neither item case and go straight to OnItemTaken.
void RunController::Eat(int code) {
    const Engine::Vec3 head = snake()->headPosition();
    if (code >= 0) {
        Dispatch(E_GetFood);
        snake()->Grow(code, false);
        ++eatenFood;
        GameData::instance().EatFood(1);
        PLAY_LOG().AddHitFood(head);
        return OnFoodEaten(code);
    }
    if (code == ItemCode::SHIELD) {
        Dispatch(E_GetShield);
        snake()->IncrShield(1);
        PLAY_LOG().AddHitShield(head);
    } else if (code == ItemCode::SPEED) {
        Dispatch(E_GetSpeed);
        snake()->IncrSpeedScale();
        PLAY_LOG().AddHitSpeed(head);
    }
    OnItemTaken(code);
}

bool RunController::KillSnake() {
    // Tests the old value and clears the flag in one step, so a second hit in the same frame logs
    // no second death. The flag is down before E_Die goes out, so its handlers already find the
    // run ended.
    if (!std::exchange(started, false)) return false;
    PLAY_LOG().AddDead(snake()->headPosition());
    Dispatch(E_Die);
    snake()->Dead();
    return true;
}

void RunController::ShakeScreen() {
    if (Engine::Camera* camera = Engine::Camera::ForLayer(Engine::WidgetRoot::LAYER))
        Engine::Tweens::Shake(camera->object(), 0.4f, 11, 90, 60, false);
}
