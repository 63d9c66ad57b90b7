#include "framework/ui/animation/AnimationEndListener.h"

#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/ui/animation/AnimationExtension.h"
#include "platform/base/text/NumberText.h"
#include "platform/base/text/Text.h"

namespace Tavrin {

void AnimationEndListener::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, anim, clip, onEndAction);
    using Engine::Fields;
    const auto named = [this](const std::string& name) { return name.empty() ? defaultName() : name; };
    fields.AddAction("Play", Fields::NamedAction(this, [this, named](const std::string& name) { Play(named(name)); }));
    fields.AddAction("Cross",
                     Fields::NamedAction(this, [this, named](const std::string& name) { Cross(named(name)); }));
    fields.AddAction("Stop",
                     Fields::NamedAction(this, [this](const std::string& forceEnd) { Stop(forceEnd == "true"); }));
    fields.AddAction("PlaySequence", Fields::NamedAction(this, [this](const std::string& names) {
                         PlaySequence(names.empty() ? std::vector<std::string>() : Engine::Text::Split(names, ","));
                     }));
    fields.AddAction("Resume", Fields::NamedAction(this, [this](const std::string& progress) {
                         Resume(progress.empty() ? 0 : Engine::Parse<float>(progress, Engine::Culture::Invariant()));
                     }));
    fields.AddAction("OnEnd", Engine::Action(this, &AnimationEndListener::OnEnd));
}

float AnimationEndListener::duration() const {
    return anim && anim->defaultClip() ? anim->defaultClip()->length : 0;
}

bool AnimationEndListener::isPlaying() const {
    return anim && object().activeSelf() && anim->isPlaying();
}

void AnimationEndListener::Play(Action onEnd, std::optional<float> speed) {
    Play(defaultName(), onEnd, speed);
}

void AnimationEndListener::Play(const std::string& name, Action onEnd, std::optional<float> speed) {
    Begin({name, onEnd, speed});
}

void AnimationEndListener::Play(float delay, Action onEnd, float speed) {
    Play(delay, defaultName(), onEnd, speed);
}

void AnimationEndListener::Play(float delay, const std::string& name, Action onEnd, float speed) {
    BeginAfter(delay, {name, onEnd, speed});
}

void AnimationEndListener::Cross(Action onEnd, std::optional<float> speed) {
    Cross(defaultName(), onEnd, speed);
}

void AnimationEndListener::Cross(const std::string& name, Action onEnd, std::optional<float> speed) {
    Begin({name, onEnd, speed, true});
}

void AnimationEndListener::Cross(float delay, Action onEnd, float speed) {
    Cross(delay, defaultName(), onEnd, speed);
}

void AnimationEndListener::Cross(float delay, const std::string& name, Action onEnd, float speed) {
    BeginAfter(delay, {name, onEnd, speed, true});
}

void AnimationEndListener::PlaySequence(const std::vector<std::string>& names, Action onEnd, float speed) {
    PlaySequence(0, names, onEnd, speed);
}

void AnimationEndListener::PlaySequence(float delay, const std::vector<std::string>& names, Action onEnd, float speed) {
    sequence.assign(names.begin(), names.end());
    StepSequence(delay, onEnd, speed);
}

void AnimationEndListener::Resume(float progress, Action onEnd, float speed) {
    Resume(progress, defaultName(), onEnd, speed);
}

void AnimationEndListener::Resume(float progress, const std::string& name, Action onEnd, float speed) {
    Begin({name, onEnd, speed, isCrossFade, progress});
}

void AnimationEndListener::Stop(bool forceEnd) {
    Cancel();
    if (anim) forceEnd ? AnimationExtension::Finish(*anim) : anim->Stop();
}

void AnimationEndListener::AddEndEventTo(Engine::Clip& target, Action callback) {
    target.ClearEvents();
    if (!callback && onEndAction == ActionPreset::None) return;
    target.AddEvent(target.length, {this, &AnimationEndListener::OnEnd});
    if (callback) pendingEnd = std::move(callback);
}

void AnimationEndListener::OnDestroy() {
    Cancel();
}

std::string AnimationEndListener::defaultName() const {
    return AnimationExtension::GetDefaultName(anim.get());
}

void AnimationEndListener::Begin(const Start& start) {
    delayCall.Stop();
    if (!alive() || !anim) return;
    object().SetActive(true);
    Engine::Clip& target = anim->GetClip(start.name);
    AddEndEventTo(target, start.onEnd);
    target.SetNormalizedTime(start.progress);
    target.speed = start.speed.value_or(target.speed);
    isCrossFade = start.crossFade;
    isCrossFade ? anim->CrossFade(start.name) : anim->Play(start.name);
    lastPlayed = start.name;
}

void AnimationEndListener::BeginAfter(float delay, const Start& start) {
    delayCall.Stop();
    if (delay > 0)
        delayCall = TaskUtil::DelayCall(delay, {this, [this, start] { Begin(start); }});
    else
        Begin(start);
}

void AnimationEndListener::StepSequence(float delay, Action afterLast, float speed) {
    if (sequence.empty()) return afterLast();
    const std::string name = std::move(sequence.front());
    sequence.pop_front();
    Play(delay, name, {this, [this, afterLast, speed] { StepSequence(0, afterLast, speed); }}, speed);
}

void AnimationEndListener::Cancel() {
    delayCall.Stop();
    sequence.clear();
    if (Engine::Clip* target = targetClip()) target->ClearEvents();
    pendingEnd = nullptr;
}

void AnimationEndListener::OnEnd() {
    std::exchange(pendingEnd, nullptr)();
    if (onEndAction == ActionPreset::Destroy) object().Destroy();
    if (onEndAction == ActionPreset::Deactivate) object().SetActive(false);
}

} // namespace Tavrin
