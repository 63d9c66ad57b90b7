#include "framework/ui/animation/UISpriteAnimationEx.h"

#include "platform/render/images/Sprites.h"

namespace Tavrin {

void UISpriteAnimationEx::Describe(Engine::Fields& fields) {
    FrameAnimation::Describe(fields);
    ENGINE_FIELDS(fields, sprTarget, useSnap, framePrefix, frames);
}

void UISpriteAnimationEx::SetNamePrefix(const std::string& prefix) {
    constexpr float FRAME_SECONDS = 0.1f;
    if (std::exchange(framePrefix, prefix) == prefix) return;
    RebuildFrames(FRAME_SECONDS);
    isPlaying() ? Play() : Reset();
}

void UISpriteAnimationEx::RebuildFrames(float defaultDuration) {
    frames.clear();
    if (!sprTarget) return;
    for (std::string& name : Engine::Sprites::Names(framePrefix)) frames.push_back({std::move(name), defaultDuration});
}

void UISpriteAnimationEx::FitFrame() {
    if (useSnap) sprTarget->SizeToSprite();
}

} // namespace Tavrin
