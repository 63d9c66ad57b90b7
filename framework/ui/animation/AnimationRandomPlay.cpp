#include "framework/ui/animation/AnimationRandomPlay.h"

#include "framework/core/math/MathUtil.h"
#include "framework/runtime/tasks/TaskUtil.h"
#include "framework/ui/animation/AnimationExtension.h"

namespace Tavrin {

using Engine::ClipWrap;

void AnimationRandomPlay::Describe(Engine::Fields& fields) {
    fields.Add("anim", anim).Required();
    ENGINE_FIELDS(fields, autoStart, startDelayRangeMin, startDelayRangeMax, delayRangeMin, delayRangeMax);
    fields.AddAction("Play", Engine::Action(this, &AnimationRandomPlay::Play));
}

void AnimationRandomPlay::Play() {
    delayCall.Stop();
    if (startDelayRangeMin > 0 || startDelayRangeMax > 0)
        PlayAfter(startDelayRangeMin, startDelayRangeMax);
    else
        anim->Play();
}

void AnimationRandomPlay::OnCreate() {
    if (clip()) wrapMode = clip()->wrap == ClipWrap::Hold ? ClipWrap::Once : clip()->wrap;
}

void AnimationRandomPlay::OnDisable() {
    delayCall.Stop();
    if (!clip()) return;
    clip()->ClearEvents();
    clip()->wrap = wrapMode;
}

void AnimationRandomPlay::TakeOverClip() {
    delayCall.Stop();
    if (!clip()) return;
    SetDirection(1);
    clip()->wrap = ClipWrap::Once;
    if (autoStart) Play();
}

void AnimationRandomPlay::SetDirection(int value) {
    if (std::exchange(direction, value) != value) clip()->speed = float(value);
    clip()->ClearEvents();
    clip()->AddEvent(direction > 0 ? clip()->length : 0, {this, &AnimationRandomPlay::OnEnd});
}

void AnimationRandomPlay::PlayAfter(float leastDelay, float mostDelay) {
    delayCall = TaskUtil::DelayCall(MathUtil::RandomRangeFloat(leastDelay, mostDelay),
                                    {anim.get(), [player = anim] { player->Play(); }});
}

void AnimationRandomPlay::OnEnd() {
    delayCall.Stop();
    if (wrapMode == ClipWrap::PingPong) SetDirection(-direction);
    if (direction < 0)
        AnimationExtension::ReversePlay(*anim);
    else
        PlayAfter(delayRangeMin, delayRangeMax);
}

} // namespace Tavrin
