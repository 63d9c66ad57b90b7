/*
 * Plays the clips of a list of items together and turns the end of the longest one into a single
 * callback. Play first runs Stop, then starts the clips at once or through delayed tasks, and
 * hangs the callback as an event on the clip that ends last. Both maps are keyed by clip, so that
 * Stop can find an item's pending start and callback again.
 */
#include "framework/ui/animation/AnimationSequence.h"

#include "framework/runtime/tasks/TaskUtil.h"

namespace Tavrin {
namespace {

void ActivateAndPlay(Engine::ClipPlayer& anim) {
    anim.object().SetActive(true);
    anim.Play();
}

} // namespace

void AnimationSequence::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, autoPlay, items);
    fields.AddAction("Play", Engine::Action(this, [this] { Play(); }));
    fields.AddAction("Stop", Engine::Action(this, &AnimationSequence::Stop));
}

float AnimationSequence::duration() const {
    float longest = 0;
    for (const SequenceItem& item : items) longest = std::max(longest, item.duration());
    return longest;
}

bool AnimationSequence::isPlaying() const {
    return std::ranges::any_of(items, [](const SequenceItem& item) { return item.anim && item.anim->isPlaying(); });
}

void AnimationSequence::Play(Engine::Action onEnd) {
    Stop();
    const float longest = duration();
    for (const SequenceItem& item : items) {
        if (!item.clip()) continue;
        // The maximum came from the same duration() calls, so an exact comparison finds it. With
        // lengths 2 and 1 and delays 0 and 1, both items last 2: the first takes the callback, and
        // the exchange leaves an empty one, which AddEvent ignores, for the second.
        if (item.duration() == longest) AddEvent(*item.clip(), std::exchange(onEnd, nullptr));
        item.clip()->time = 0;
        item.delay > 0 ? AddDelayPlay(*item.anim, item.delay) : ActivateAndPlay(*item.anim);
    }
}

void AnimationSequence::Stop() {
    for (const SequenceItem& item : items) {
        if (!item.clip()) continue;
        if (const auto delay = delays.extract(item.clip())) delay.mapped().Stop();
        // Without this, the end event of an earlier Play would stay on the clip beside the new
        // one.
        item.clip()->ClearEvents();
        events.erase(item.clip());
        item.anim->Stop();
    }
}

void AnimationSequence::AddDelayPlay(Engine::ClipPlayer& anim, float delay) {
    delays[anim.defaultClip()] = TaskUtil::DelayCall(delay, {&anim, [&anim] { ActivateAndPlay(anim); }});
}

void AnimationSequence::AddEvent(Engine::Clip& clip, Engine::Action onEvent) {
    if (!onEvent) return;
    events[&clip] = std::move(onEvent);
    clip.AddEvent(clip.length, {this, [this, &clip] { OnAnimationEvent(clip); }});
}

void AnimationSequence::OnFirstFrame() {
    if (autoPlay) Play();
}

void AnimationSequence::OnAnimationEvent(Engine::Clip& clip) {
    // Forgotten before the call, so that the callback may play the sequence again.
    if (const auto event = events.extract(&clip)) {
        clip.ClearEvents();
        event.mapped()();
    }
}

} // namespace Tavrin
