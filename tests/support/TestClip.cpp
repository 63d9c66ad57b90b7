#include "tests/support/TestClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "tests/support/TempFolder.h"

namespace {

constexpr int CLIP_WIDTH = 64, CLIP_HEIGHT = 48, CLIP_PICTURES = 10;

void CheckStatus(int status) {
    if (status < 0) throw std::runtime_error("The test clip could not be made: " + std::to_string(status));
}

void Paint(AVFrame& picture, int index) {
    CheckStatus(av_frame_make_writable(&picture));
    const int lower = index < CLIP_PICTURES / 2 ? 70 : 235;
    for (int y = 0; y < CLIP_HEIGHT; ++y)
        std::memset(picture.data[0] + y * picture.linesize[0], y < CLIP_HEIGHT / 2 ? 16 : lower, CLIP_WIDTH);
    for (int plane : {1, 2}) std::memset(picture.data[plane], 128, size_t(picture.linesize[plane]) * CLIP_HEIGHT / 2);
    picture.pts = index;
}

} // namespace

std::string MakeTestClip() {
    const TempFolder folder;
    const std::string path = folder.path() / "clip.mp4";
    av_log_set_level(AV_LOG_ERROR);

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    AVFrame* picture = av_frame_alloc();
    picture->width = encoder->width = CLIP_WIDTH;
    picture->height = encoder->height = CLIP_HEIGHT;
    picture->format = encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, CLIP_PICTURES};
    encoder->max_b_frames = 2; // So that a decoder holds pictures back, as with real clips.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    CheckStatus(avcodec_open2(encoder, codec, nullptr));
    CheckStatus(av_frame_get_buffer(picture, 0));

    AVFormatContext* file = nullptr;
    CheckStatus(avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str()));
    AVStream* stream = avformat_new_stream(file, nullptr);
    CheckStatus(avcodec_parameters_from_context(stream->codecpar, encoder));
    CheckStatus(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "faststart", 0);
    CheckStatus(avformat_write_header(file, &options));

    AVPacket* packet = av_packet_alloc();
    for (int index = 0; index <= CLIP_PICTURES; ++index) {
        if (index < CLIP_PICTURES) Paint(*picture, index);
        CheckStatus(avcodec_send_frame(encoder, index < CLIP_PICTURES ? picture : nullptr));
        while (avcodec_receive_packet(encoder, packet) == 0) {
            packet->duration = 1;
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            CheckStatus(av_interleaved_write_frame(file, packet));
        }
    }
    CheckStatus(av_write_trailer(file));

    av_packet_free(&packet);
    av_dict_free(&options);
    avio_closep(&file->pb);
    avformat_free_context(file);
    av_frame_free(&picture);
    avcodec_free_context(&encoder);

    std::ifstream written(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(written), {}};
}
