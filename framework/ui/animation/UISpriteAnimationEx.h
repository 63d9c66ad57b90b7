#pragma once

#include <string>

#include "framework/ui/animation/FrameAnimation.h"
#include "platform/widgets/visuals/Image.h"

namespace Tavrin {

using UISpriteAnimationInfo = AnimationFrame<std::string>;

/// A frame animation of an image in a panel. It can find its frames by the start of their names.
class UISpriteAnimationEx : public FrameAnimationOf<Engine::Image, std::string> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Sizes the image to each frame.
    bool useSnap = true;

    const std::string& namePrefix() const { return framePrefix; }
    /// A new prefix rebuilds the frames and goes to the first; the animation plays on if it was playing. Offered to
    /// callback lists as "SetNamePrefix:<prefix>".
    void SetNamePrefix(const std::string& prefix);
    /// Takes the sprites whose names begin with the prefix, in order of name. Offered as "RebuildFrames:<seconds>",
    /// by default `FRAME_SECONDS`.
    void RebuildFrames(float defaultDuration);

    /// How long each frame of a rebuilt list shows, unless told otherwise.
    static constexpr float FRAME_SECONDS = 0.1f;

private:
    void FitFrame() override;

    std::string framePrefix;
};

} // namespace Tavrin
