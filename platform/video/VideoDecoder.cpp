/*
 * Turns a clip into a series of small RGBA pictures through the functions that Codecs has loaded.
 * Open returns a decoder only after Start has opened the file, checked its length, decoded one
 * picture and fixed the output size. From then on Advance replaces the current picture and Pixels
 * converts it, both working on the same frames, so a picture has to be read before the next
 * Advance.
 */
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cstring>

#include "platform/video/Codecs.h"

namespace Engine {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
    const Codecs* codecs = Codecs::Get();
    if (!codecs) return nullptr;
    std::unique_ptr<VideoDecoder> clip(new VideoDecoder(*codecs));
    return clip->Start(path) ? std::move(clip) : nullptr;
}

// Also runs for a clip whose Start gave up halfway; these FFmpeg functions accept pointers that
// are still null.
VideoDecoder::~VideoDecoder() {
    av.sws_freeContext(converter);
    av.av_frame_free(&converted);
    av.av_frame_free(&picture);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&decoder);
    av.avformat_close_input(&file);
}

bool VideoDecoder::Start(const std::string& path) {
    // Left to guess the format, the library would also follow a playlist to other files and addresses.
    if (av.avformat_open_input(&file, ("file:" + path).c_str(), av.av_find_input_format("mp4"), nullptr) < 0)
        return false;
    const AVCodec* codec = nullptr;
    streamIndex = av.av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (streamIndex < 0 || !IsWhole()) return false;

    decoder = av.avcodec_alloc_context3(codec);
    packet = av.av_packet_alloc();
    picture = av.av_frame_alloc();
    converted = av.av_frame_alloc();
    if (!decoder || !packet || !picture || !converted) return false;
    // The limit has to be in place before the decoder opens and meets the first picture.
    decoder->max_pixels = 4096 * 4096;
    if (av.avcodec_parameters_to_context(decoder, file->streams[streamIndex]->codecpar) < 0) return false;
    if (av.avcodec_open2(decoder, codec, nullptr) < 0 || !DecodeNext()) return false;

    const Vec2i natural(picture->width, picture->height);
    // Scales by the longer side and never enlarges: 1920 by 1080 becomes 640 by 360, while 320 by
    // 200 is divided by 640 and stays as it is. The lower bound of 1 keeps a very thin picture
    // from losing a side.
    extent = glm::max(natural * LONGEST_SIDE / std::max({natural.x, natural.y, LONGEST_SIDE}), 1);
    converted->format = AV_PIX_FMT_RGBA;
    converted->width = extent.x;
    converted->height = extent.y;
    return av.av_frame_get_buffer(converted, 0) >= 0;
}

/// A clip whose index comes first opens and starts well, however much of its end is missing.
bool VideoDecoder::IsWhole() const {
    AVStream* stream = file->streams[streamIndex];
    const int64_t fileSize = av.avio_size(file->pb);
    for (int i = 0; i < av.avformat_index_get_entries_count(stream); ++i) {
        const AVIndexEntry* entry = av.avformat_index_get_entry(stream, i);
        // In a file of 1000 bytes, an entry of 200 bytes at 900 fails, because 900 is more than
        // 800.
        if (entry->pos > fileSize - entry->size) return false;
    }
    return true;
}

bool VideoDecoder::DecodeNext() {
    while (true) {
        const int status = av.avcodec_receive_frame(decoder, picture);
        // EAGAIN means that the decoder wants more input; any other status ends the loop, with 0
        // for a new picture.
        if (status != AVERROR(EAGAIN)) return status == 0;

        // At the end of the file, the empty packet has the decoder give up the pictures that it holds back.
        const bool ended = av.av_read_frame(file, packet) < 0;
        const bool ours = ended || packet->stream_index == streamIndex;
        const bool refused = ours && av.avcodec_send_packet(decoder, ended ? nullptr : packet) < 0;
        av.av_packet_unref(packet);
        if (refused) return false;
    }
}

bool VideoDecoder::Advance() {
    if (DecodeNext()) return true;
    // Once it has been given the empty packet, the decoder takes no more input until it is
    // flushed.
    av.avcodec_flush_buffers(decoder);
    return av.av_seek_frame(file, streamIndex, 0, AVSEEK_FLAG_BACKWARD) >= 0 && DecodeNext();
}

float VideoDecoder::pictureDuration() const {
    const AVRational rate = file->streams[streamIndex]->avg_frame_rate;
    // A rate of 25/1 gives 0.04 seconds; a stream without a usable rate counts as 30 pictures a
    // second.
    return rate.num > 0 && rate.den > 0 ? float(rate.den) / float(rate.num) : 1 / 30.f;
}

std::vector<Color32> VideoDecoder::Pixels() {
    std::vector<Color32> pixels(size_t(extent.x) * extent.y);
    converter = av.sws_getCachedContext(converter, picture->width, picture->height, AVPixelFormat(picture->format),
                                        extent.x, extent.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) return pixels;
    av.sws_scale(converter, picture->data, picture->linesize, 0, picture->height, converted->data, converted->linesize);
    // Rows are copied singly because FFmpeg may pad them, and in reverse: with a height of 360,
    // row 0 lands in row 359.
    for (int y = 0; y < extent.y; ++y)
        std::memcpy(&pixels[size_t(extent.y - 1 - y) * extent.x], converted->data[0] + y * converted->linesize[0],
                    extent.x * sizeof(Color32));
    return pixels;
}

} // namespace Engine
