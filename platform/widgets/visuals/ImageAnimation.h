#pragma once

#include <string>
#include <vector>

#include "platform/widgets/visuals/Image.h"

namespace Engine {

/// Steps the image on its object through the sprites whose names begin with a prefix, in real time.
class ImageAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    int framesPerSecond = 30;
    std::string prefix;
    bool loop = true;
    /// Sizes the image to each frame.
    bool snap = true;

    bool isPlaying() const { return playing; }
    void Play() { playing = true; }
    void Pause() { playing = false; }
    /// Looks the frames up again and plays from the first.
    void Restart();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowFrame();

    Ref<Image> image;
    std::vector<std::string> frameNames;
    int frameIndex = 0;
    float elapsed = 0;
    bool playing = true;
};

} // namespace Engine
