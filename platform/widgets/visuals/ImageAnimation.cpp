/*
 * Advances an image by writing the next sprite name into it whenever enough unscaled time has
 * gathered. Restart collects the names and resets the state that OnFrame then steps.
 */
#include "platform/widgets/visuals/ImageAnimation.h"

#include "platform/render/images/Sprites.h"
#include "platform/scene/Time.h"

namespace Engine {

void ImageAnimation::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, framesPerSecond, prefix, loop, snap);
}

void ImageAnimation::OnFirstFrame() {
    // Restart turns `playing` on, which would undo a Pause made before the first frame.
    const bool wasPlaying = playing;
    Restart();
    playing = wasPlaying;
}

void ImageAnimation::Restart() {
    image = object().GetComponent<Image>();
    frameNames = Sprites::Names(prefix);
    frameIndex = 0;
    elapsed = 0;
    playing = true;
    ShowFrame();
}

void ImageAnimation::OnFrame() {
    const int count = int(frameNames.size());
    if (!playing || count < 2 || framesPerSecond <= 0) return;
    elapsed += std::min(Time::unscaledDelta(), 1.f);
    const int steps = FloorToInt(elapsed * float(framesPerSecond));
    if (steps == 0) return;
    // The remainder is carried over: at 30 a second, 0.05 s makes one step and leaves about 0.017.
    elapsed -= float(steps) / float(framesPerSecond);
    frameIndex += steps;
    playing = loop || frameIndex < count;
    // With 5 frames, index 6 wraps to 1, or rests at 4 without `loop`.
    frameIndex = playing ? frameIndex % count : count - 1;
    ShowFrame();
}

void ImageAnimation::ShowFrame() {
    if (!image || frameIndex < 0 || frameIndex >= int(frameNames.size())) return;
    image->sprite = frameNames[frameIndex];
    if (snap) image->SizeToSprite();
}

} // namespace Engine
