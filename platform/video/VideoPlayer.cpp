/*
 * Copies the decoder's pictures into the target's texture as real time passes. `Open` makes the
 * texture and leaves `playing` false, and `Play` needs a clip, so `OnFrame` can use `clip`
 * unchecked while playing.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>

#include "platform/assets/Fields.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/Time.h"
#include "platform/widgets/visuals/TextureImage.h"

namespace Engine {

void VideoPlayer::Describe(Fields& fields) {
    fields.Add("target", target).Required();
}

bool VideoPlayer::Open(const std::string& path) {
    clip = VideoDecoder::Open(path);
    shownFor = 0;
    playing = false;
    target->texture = clip ? Texture::Create(clip->size(), clip->Pixels()) : nullptr;
    return clip != nullptr;
}

void VideoPlayer::OnFrame() {
    // The clip falls behind rather than make a slow frame slower still.
    constexpr float MOST_PICTURES_A_FRAME = 3;
    if (!playing) return;
    const float duration = clip->pictureDuration();
    shownFor = std::min(shownFor + Time::unscaledDelta(), MOST_PICTURES_A_FRAME * duration);
    if (shownFor < duration) return;

    // With pictures of 0.04 s, 0.1 s advances two and carries 0.02 s over; only the last is
    // uploaded.
    for (; shownFor >= duration; shownFor -= duration)
        if (!clip->Advance()) return Pause();
    target->texture->SetPixels(clip->Pixels());
}

} // namespace Engine
