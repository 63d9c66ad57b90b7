/*
 * Plays a coin burst and moves a counter from the old balance to the new one. Init sets the two
 * amounts and has to come before Play. Arrivals then go through OnProgress, and the end passes
 * through OnBurstFinish, an optional delay and OnBurstFinished, which runs the callback. A second
 * timer, forceKillTween, leads to the same end if the coins stop arriving, and Stop cancels both
 * timers.
 */
#include "game/shop/widgets/WidgetCoinBurst.h"

#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/ui/animation/AnimationExtension.h"
#include "framework/ui/visual/particles/ParticleBurstControl.h"
#include "framework/ui/widgets/RenderQueueModifier.h"
#include "platform/widgets/visuals/Label.h"

using Tavrin::TaskUtil::DelayCall;

namespace {

/// How long a burst may go without an arrival, once half of it is in.
constexpr float STALL_SECONDS = 0.5f;

} // namespace

void WidgetCoinBurst::Describe(Engine::Fields& fields) {
    fields.Add("coinBurst", coinBurst).Required();
    ENGINE_FIELDS(fields, lblCoin, animCoin, updateMode, burstEndDelay, rqModifiers, rqTarget);
}

void WidgetCoinBurst::Init(int before, int gained) {
    coinBefore = before;
    amount = gained;
    SetCoinTotal(coinBefore);
    if (animCoin) ResetVacuumTarget();
    isPlaying = false;
}

void WidgetCoinBurst::SetCoinTotal(int total) {
    if (lblCoin) lblCoin->SetText(formatter(total));
}

void WidgetCoinBurst::ResetVacuumTarget(Engine::SceneObject* target) {
    // An explicit target wins, then the counter's icon, then this widget's own object.
    coinBurst->SetVacuumTarget(target ? *target : animCoin ? animCoin->object() : object());
}

void WidgetCoinBurst::ResetRenderQueueModifierTarget(Engine::Ref<Engine::Widget> target) {
    if (!target) target = rqTarget;
    if (!target) return;
    for (const auto& modifier : rqModifiers) modifier->SetTarget(target);
}

void WidgetCoinBurst::Play(Engine::Action finished) {
    onFinished = std::move(finished);
    isPlaying = true;
    // The target has moved since `Init`: a dialog is laid out and pops in only afterwards.
    if (coinBurst->vp->targetPos) ResetVacuumTarget(coinBurst->vp->targetPos.get());

    ParticleBurstControl::ProgressCallback onProgress;
    // With Step the callback stays empty, so the counter does not move during the burst and the
    // stall timer is not armed.
    if (updateMode == UpdateMode::Progress) onProgress = {this, &WidgetCoinBurst::OnProgress};
    coinBurst->Init(amount, true, nullptr, onProgress, {this, &WidgetCoinBurst::OnBurstFinish});
}

void WidgetCoinBurst::OnProgress(float progress) {
    // Coins that arrive after the end must not change the counter or arm the timer again.
    if (!isPlaying) return;
    forceKillTween.Stop();
    // Each arrival restarts the wait. Progress 0.6 arms it for half a second; at 1 it stays off,
    // because the regular finish takes over.
    if (progress > 0.5f && progress < 1)
        forceKillTween = DelayCall(STALL_SECONDS, {this, &WidgetCoinBurst::OnBurstFinished});
    if (animCoin) Tavrin::AnimationExtension::NormalPlay(*animCoin);
    // Starting at 1000 with 30 gained, progress 0.5 shows 1015.
    SetCoinTotal(coinBefore + Engine::RoundToInt(float(amount) * progress));
}

void WidgetCoinBurst::OnBurstFinish() {
    forceKillTween.Stop();
    SetCoinTotal(coinBefore + amount);
    if (burstEndDelay <= 0) return OnBurstFinished();
    // The check keeps a repeated finish from restarting a delay that already runs.
    if (!delayCall.Running()) delayCall = DelayCall(burstEndDelay, {this, &WidgetCoinBurst::OnBurstFinished});
}

void WidgetCoinBurst::OnBurstFinished() {
    coinBurst->Stop();
    // Stop clears onFinished, so a copy is kept. Calling it last means the widget is already idle,
    // and the callback can start a new burst without Stop undoing it.
    const Engine::Action finished = onFinished;
    Stop(true);
    finished();
}

void WidgetCoinBurst::Stop(bool forceEnd) {
    onFinished = nullptr;
    // Without forceEnd the counter stays at the value it last showed.
    if (forceEnd) SetCoinTotal(coinBefore + amount);
    delayCall.Stop();
    forceKillTween.Stop();
    isPlaying = false;
}
