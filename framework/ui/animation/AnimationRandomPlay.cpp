#include "framework/ui/animation/AnimationRandomPlay.h"

#include "framework/core/math/MathUtil.h"
#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/ui/animation/AnimationExtension.h"

namespace Tavrin {

using Engine::ClipWrap;

void AnimationRandomPlay::Describe(Engine::Fields& fields) {
    fields.Add("anim", anim).Required();
    ENGINE_FIELDS(fields, clip, autoStart, startDelayRangeMin, startDelayRangeMax, delayRangeMin, delayRangeMax);
    fields.AddAction("Play", Engine::Action(this, &AnimationRandomPlay::Play));
}

Engine::Clip* AnimationRandomPlay::targetClip() const {
    if (!anim) return nullptr;
    return clip.empty() ? anim->defaultClip() : anim->FindClip(clip);
}

void AnimationRandomPlay::Play() {
    delayCall.Stop();
    if (startDelayRangeMin > 0 || startDelayRangeMax > 0)
        PlayAfter(startDelayRangeMin, startDelayRangeMax);
    else
        PlayClip();
}

void AnimationRandomPlay::PlayClip() {
    if (const Engine::Clip* target = targetClip()) anim->Play(target->name);
}

void AnimationRandomPlay::OnCreate() {
    if (targetClip()) wrapMode = targetClip()->wrap == ClipWrap::Hold ? ClipWrap::Once : targetClip()->wrap;
}

void AnimationRandomPlay::OnDisable() {
    delayCall.Stop();
    if (!targetClip()) return;
    targetClip()->ClearEvents();
    targetClip()->wrap = wrapMode;
}

void AnimationRandomPlay::TakeOverClip() {
    delayCall.Stop();
    if (!targetClip()) return;
    SetDirection(1);
    targetClip()->wrap = ClipWrap::Once;
    if (autoStart) Play();
}

void AnimationRandomPlay::SetDirection(int value) {
    if (std::exchange(direction, value) != value) targetClip()->speed = float(value);
    targetClip()->ClearEvents();
    targetClip()->AddEvent(direction > 0 ? targetClip()->length : 0, {this, &AnimationRandomPlay::OnEnd});
}

void AnimationRandomPlay::PlayAfter(float leastDelay, float mostDelay) {
    delayCall =
        TaskUtil::DelayCall(MathUtil::RandomRangeFloat(leastDelay, mostDelay), {this, &AnimationRandomPlay::PlayClip});
}

void AnimationRandomPlay::OnEnd() {
    delayCall.Stop();
    if (wrapMode == ClipWrap::PingPong) SetDirection(-direction);
    if (direction < 0)
        AnimationExtension::ReversePlay(*anim, targetClip()->name);
    else
        PlayAfter(delayRangeMin, delayRangeMax);
}

} // namespace Tavrin
