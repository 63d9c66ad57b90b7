#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/video/VideoDecoder.h"

namespace Engine {

class TextureImage;

/// Loops a clip, silently and in real time, on a texture widget. Being disabled pauses it.
class VideoPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the first picture of an MP4 file, paused. False, with no clip left, for one that does not play.
    bool Open(const std::string& path);
    void Play() { playing = clip != nullptr; }
    void Pause() { playing = false; }
    bool isPlaying() const { return playing; }

    Ref<TextureImage> target;

private:
    void OnDisable() override { Pause(); }
    void OnFrame() override;

    std::unique_ptr<VideoDecoder> clip;
    /// How long the present picture has been shown.
    float shownFor = 0;
    bool playing = false;
};

} // namespace Engine
