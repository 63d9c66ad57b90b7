#pragma once

#include <vector>

#include "framework/ui/animation/FrameAnimation.h"
#include "platform/render/components/SpriteRenderer.h"

namespace Tavrin {

using SpriteAnimationInfo = AnimationFrame<Engine::SpritePtr>;

/// A frame animation of a sprite in the scene.
class SpriteAnimation : public FrameAnimation {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SpriteRenderer> sprTarget;
    std::vector<SpriteAnimationInfo> frames;

    Engine::Ref<Engine::SpriteRenderer> target() const { return sprTarget; }
    int totalFrames() const override { return int(frames.size()); }

    /// Destroys at once the target's `SpriteObject`, if it has one, and otherwise the animation's own object.
    void Dispose();

private:
    bool hasTarget() const override { return bool(sprTarget); }
    float DurationOf(int frame) const override { return frames.at(frame).duration; }
    void ShowFrame(int frame) override { sprTarget->sprite = frames.at(frame).frame; }
};

} // namespace Tavrin
