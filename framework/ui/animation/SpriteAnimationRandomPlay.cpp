/*
 * Keeps a cycle going: Play starts a pass, the end of the pass calls PlayAfter with a random
 * delay, and the delayed task calls Play again. Both methods stop the pending task first, so that
 * no more than one start is due.
 */
#include "framework/ui/animation/SpriteAnimationRandomPlay.h"

#include "framework/core/math/MathUtil.h"
#include "framework/runtime/tasks/TaskUtil.h"

namespace Tavrin {

void SpriteAnimationRandomPlay::Describe(Engine::Fields& fields) {
    fields.Add("anim", anim).Required();
    ENGINE_FIELDS(fields, startDelay, delayRangeMin, delayRangeMax, disableOnEnd);
    fields.AddAction("Play", Engine::Action(this, &SpriteAnimationRandomPlay::Play));
}

void SpriteAnimationRandomPlay::Play() {
    delayCall.Stop();
    if (!anim) return;
    if (disableOnEnd) anim->Show();
    anim->Play();
}

void SpriteAnimationRandomPlay::OnCreate() {
    // The animation may be created after this component. Set up now, it skips its own creation
    // step later and cannot undo the start made here.
    anim->SetUp();
    anim->onComplete.Add({this, [this] { PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax)); }});
    startDelay > 0 ? PlayAfter(startDelay) : Play();
}

void SpriteAnimationRandomPlay::PlayAfter(float delay) {
    if (disableOnEnd) anim->Hide();
    delayCall.Stop();
    delayCall = TaskUtil::DelayCall(delay, {this, &SpriteAnimationRandomPlay::Play});
}

} // namespace Tavrin
