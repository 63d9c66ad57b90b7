/*
 * Advances an index through a subclass's pictures in game time. SetUp runs once, notes whether
 * there is anything to show or animate, and plays or stops. OnFrame then collects time and spends
 * it one picture at a time, through MeasureFrame, ShowFrame and FitFrame.
 */
#include "framework/ui/animation/FrameAnimation.h"

#include "platform/scene/Time.h"

namespace Tavrin {
namespace {

/// A frame that claims to take no time, or less, takes this long: a step must come to an end.
constexpr float SHORTEST_FRAME = 0.001f;

} // namespace

void FrameAnimation::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, fps, useFrameDuration, speed, useLoop, playOnAwake, onComplete);
    fields.AddAction("Play", Engine::Action(this, &FrameAnimation::Play));
    fields.AddAction("Stop", Engine::Action(this, &FrameAnimation::Stop));
    fields.AddAction("Resume", Engine::Action(this, &FrameAnimation::Resume));
    fields.AddAction("Pause", Engine::Action(this, &FrameAnimation::Pause));
    fields.AddAction("Reset", Engine::Action(this, &FrameAnimation::Reset));
    fields.AddAction("GotoAndStop", this, &FrameAnimation::GotoAndStop);
    fields.AddAction("Show", Engine::Action(this, &FrameAnimation::Show));
    fields.AddAction("Hide", Engine::Action(this, &FrameAnimation::Hide));
}

void FrameAnimation::SetFramesPerSecond(int value) {
    fps = value;
    frameTime = 1.f / float(fps) / speed;
}

void FrameAnimation::SetAnimationSpeed(float value) {
    speed = value;
    MeasureFrame();
}

void FrameAnimation::SetUp() {
    if (std::exchange(isReady, true)) return;
    hasSprite = hasTarget() && totalFrames() > 0;
    hasAnimation = fps > 0 && hasTarget() && totalFrames() > 1;
    MeasureFrame();
    playOnAwake ? Play() : Stop();
}

void FrameAnimation::Play() {
    Reset();
    // Set last, because Reset goes through GotoAndStop, which clears it.
    playing = true;
}

void FrameAnimation::Reset() {
    GotoAndStop(0);
    if (!canShow()) return;
    FitFrame();
    MeasureFrame();
}

void FrameAnimation::GotoAndStop(int frame) {
    // Shown first: a frame outside the list throws here, before the index and the playing flag
    // change.
    if (canShow()) ShowFrame(frame);
    deltaTime = 0;
    idx = frame;
    playing = false;
}

void FrameAnimation::Retire() {
    onComplete.Clear();
    isReady = hasAnimation = false;
}

void FrameAnimation::OnFrame() {
    if (!hasAnimation || !playing || speed < 0) return;
    deltaTime += Engine::Time::delta();
    // At 10 frames per second and speed 1, a delta of 0.25 makes two steps and keeps 0.05 for the
    // next frame.
    while (playing && canShow() && deltaTime > std::max(frameTime, SHORTEST_FRAME)) {
        deltaTime -= std::max(frameTime, SHORTEST_FRAME);
        if (++idx >= totalFrames()) {
            idx = 0;
            // Set before the handlers run, so that a Play or Stop from one of them holds.
            playing = useLoop;
            onComplete.Invoke();
        }
        MeasureFrame();
        // Without a loop the method leaves here, so the last picture stays in view although the
        // index is back at 0.
        if (!playing || !canShow()) return;
        ShowFrame(idx);
        FitFrame();
    }
}

void FrameAnimation::MeasureFrame() {
    // The index check keeps DurationOf from reading past the end of the list. A duration of 0.5 at
    // speed 2 gives 0.25 seconds.
    frameTime = (useFrameDuration && idx < totalFrames() ? DurationOf(idx) : 1.f / float(fps)) / speed;
}

} // namespace Tavrin
