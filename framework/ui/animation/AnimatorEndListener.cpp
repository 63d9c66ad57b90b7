/*
 * Watches a state machine frame by frame for the end of the state that it started. Play stores the
 * callback and raises the playing flag, OnFrame polls the first layer until the end, and Stop
 * drops both.
 */
#include "framework/ui/animation/AnimatorEndListener.h"

namespace Tavrin {

void AnimatorEndListener::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, anim);
    using Engine::Fields;
    fields.AddAction(
        "Play", Fields::NamedAction(this, [this](const std::string& state) { state.empty() ? Play() : Play(state); }));
    fields.AddAction("Stop", Engine::Action(this, &AnimatorEndListener::Stop));
    fields.AddAction("SetSpeed", this, &AnimatorEndListener::SetSpeed);
    fields.AddAction("OnEnd", Engine::Action(this, &AnimatorEndListener::OnEnd));
}

void AnimatorEndListener::Play(const std::string& name, Engine::Action callback) {
    onEnd = std::move(callback);
    SetSpeed(1);
    anim->SetEnabled(true);
    anim->Play(name);
    stateName = name;
    playing = true;
}

void AnimatorEndListener::Play(Engine::Action callback) {
    // Without a present clip nothing starts, and the callback is dropped.
    if (const Engine::Clip* clip = anim->CurrentClip()) Play(clip->name, std::move(callback));
}

void AnimatorEndListener::Stop() {
    stateName.clear();
    onEnd = nullptr;
    playing = false;
    SetSpeed(0);
    anim->SetEnabled(false);
}

void AnimatorEndListener::OnFrame() {
    if (!playing) return;
    const auto state = anim->CurrentState();
    if (state.loop || state.normalizedTime < 1) return;
    // A frame can overshoot, say to 1.04; this puts the state back on exactly 1, so that Stop
    // freezes its last pose.
    anim->Play(stateName, 0, 1);
    // Stopped before the call, so that the callback may play the next state.
    const Engine::Action callback = onEnd;
    Stop();
    callback();
}

void AnimatorEndListener::OnEnd() {
    Engine::Log::Info("XXXXXXXX  OnEnd  XXXXXXXXX");
    // Taken out before the call: the callback may set a new one through Play, and a looping clip
    // that raises the event again does not repeat the old one.
    std::exchange(onEnd, nullptr)();
}

} // namespace Tavrin
