/*
 * Fills a frame animation from the sprite names that share a prefix, and fits the image to what is
 * shown. A change of prefix flows through RebuildFrames, which replaces the list, and then through
 * Play or Reset, which both go to its first frame.
 */
#include "framework/ui/animation/UISpriteAnimationEx.h"

#include "platform/base/text/NumberText.h"
#include "platform/render/images/Sprites.h"

namespace Tavrin {

void UISpriteAnimationEx::Describe(Engine::Fields& fields) {
    FrameAnimation::Describe(fields);
    ENGINE_FIELDS(fields, sprTarget, useSnap, framePrefix, frames);
    using Engine::Fields;
    fields.AddAction("SetNamePrefix", Fields::NamedAction(this, &UISpriteAnimationEx::SetNamePrefix));
    fields.AddAction("RebuildFrames", Fields::NamedAction(this, [this](const std::string& seconds) {
                         // The invariant culture reads "0.25" with a decimal point, whatever the
                         // device's language.
                         RebuildFrames(seconds.empty() ? FRAME_SECONDS
                                                       : Engine::Parse<float>(seconds, Engine::Culture::Invariant()));
                     }));
}

void UISpriteAnimationEx::SetNamePrefix(const std::string& prefix) {
    if (std::exchange(framePrefix, prefix) == prefix) return;
    RebuildFrames(FRAME_SECONDS);
    isPlaying() ? Play() : Reset();
}

void UISpriteAnimationEx::RebuildFrames(float defaultDuration) {
    // Cleared before the target check, so without a target the list stays empty.
    frames.clear();
    if (!sprTarget) return;
    for (std::string& name : Engine::Sprites::Names(framePrefix)) frames.push_back({std::move(name), defaultDuration});
}

void UISpriteAnimationEx::FitFrame() {
    if (useSnap) sprTarget->SizeToSprite();
}

} // namespace Tavrin
