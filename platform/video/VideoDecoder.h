#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/images/Color32.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Engine {

class Codecs;

/// Reads the pictures of an MP4 file one after another. Its sound is ignored.
class VideoDecoder {
public:
    /// Larger pictures are scaled down to this, which is plenty for a corner of a screen.
    static constexpr int LONGEST_SIDE = 640;

    /// Stands on the first picture. Null for a file that is no MP4 clip, is cut short or has no readable first picture.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path);

    VideoDecoder(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// Goes to the next picture, and from the last one back to the first. False once the file yields none.
    bool Advance();

    Vec2i size() const { return extent; }
    /// How long the present picture stays, in seconds.
    float pictureDuration() const;
    /// Row by row from the bottom, as a texture takes them.
    std::vector<Color32> Pixels();

private:
    explicit VideoDecoder(const Codecs& codecs) : av(codecs) {}
    bool Start(const std::string& path);
    bool IsWhole() const;
    bool DecodeNext();

    const Codecs& av;
    AVFormatContext* file = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* converted = nullptr;
    SwsContext* converter = nullptr;
    int streamIndex = -1;
    Vec2i extent;
};

} // namespace Engine
