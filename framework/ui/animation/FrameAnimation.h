#pragma once

#include <vector>

#include "platform/assets/ActionList.h"

namespace Tavrin {

/// One picture of a frame animation. It is authored with its two fields, or as just the sprite's name.
template <class Picture>
struct AnimationFrame {
    Picture frame;
    /// In seconds; read only with `useFrameDuration`.
    float duration = 0;
};

template <class Picture>
void ReadValue(const Engine::FieldReader& reader, AnimationFrame<Picture>& info) {
    if (reader.IsText()) return Engine::FieldType<Picture>::Read(reader, info.frame);
    auto& [frame, duration] = info;
    Engine::Fields fields;
    ENGINE_FIELDS(fields, frame, duration);
    fields.Read(reader);
}

/// Steps through a list of pictures in game time, at a fixed rate or with a duration for each. Subclasses hold the
/// pictures and show them. One that does not loop stops on its last picture.
class FrameAnimation : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool useFrameDuration = false;
    bool useLoop = true;
    bool playOnAwake = true;
    /// Runs at the end of every pass. A handler may restart, stop or destroy the animation.
    Engine::ActionList onComplete;

    virtual int totalFrames() const = 0;
    int frameIndex() const { return idx; }
    bool ready() const { return isReady; }
    bool isPlaying() const { return playing; }
    int framesPerSecond() const { return fps; }
    void SetFramesPerSecond(int value);
    float animationSpeed() const { return speed; }
    void SetAnimationSpeed(float value);
    bool loop() const { return useLoop; }
    void SetLoop(bool value) { useLoop = value; }

    /// The creation step, for a neighbour that is created earlier and needs it. It runs only once.
    void SetUp();
    /// From the first picture. Offered to callback lists, as are `Stop`, `Pause`, `Resume`, `Reset`, `Show`, `Hide` and
    /// "GotoAndStop:<frame>".
    void Play();
    void Stop() { playing = false; }
    void Pause() { playing = false; }
    void Resume() { playing = true; }
    /// Stops on the first picture.
    void Reset();
    /// Throws `std::out_of_range` for a frame that there is not.
    void GotoAndStop(int frame);
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }

protected:
    virtual bool hasTarget() const = 0;
    virtual float DurationOf(int frame) const = 0;
    virtual void ShowFrame(int frame) = 0;
    /// Follows `ShowFrame`, except in a jump.
    virtual void FitFrame() {}

    void OnCreate() override { SetUp(); }
    /// Leaves it unusable.
    void Retire();

private:
    void OnFrame() override;
    /// The flags are those of the set-up; the pictures or the target may have gone since.
    bool canShow() const { return hasSprite && hasTarget() && totalFrames() > 0; }
    void MeasureFrame();

    int fps = 30;
    float speed = 1;
    bool isReady = false;
    bool playing = false;
    bool hasSprite = false;
    bool hasAnimation = false;
    float frameTime = 0;
    float deltaTime = 0;
    int idx = 0;
};

/// A frame animation that shows its pictures by setting `sprite` on a target of type `Target`.
template <class Target, class Picture>
class FrameAnimationOf : public FrameAnimation {
public:
    Engine::Ref<Target> sprTarget;
    std::vector<AnimationFrame<Picture>> frames;

    int totalFrames() const override { return int(frames.size()); }

protected:
    bool hasTarget() const override { return bool(sprTarget); }
    float DurationOf(int frame) const override { return frames.at(frame).duration; }
    void ShowFrame(int frame) override { sprTarget->sprite = frames.at(frame).frame; }
};

} // namespace Tavrin
