#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine {

/// The functions of FFmpeg that the engine calls. Its libraries, with all that they depend on, are slow to load and
/// most launches play no clip, so the program is not linked to them.
class Codecs {
public:
    /// Loads the libraries on the first call. Null on a machine without them.
    static const Codecs* Get();

private:
    Codecs() = default;
    /// Both throw when there is no such thing.
    static void* Load(const char* library);
    static void* Find(void* library, const char* function);

    // The versions are those of the headers, whose structures the engine reads.
    void* util = Load("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
    void* codec = Load("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
    void* format = Load("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    void* scale = Load("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));

public:
#define CODECS_FUNCTION(library, name) decltype(&::name) name = decltype(&::name)(Find(library, #name))
    CODECS_FUNCTION(util, av_log_set_level);
    CODECS_FUNCTION(util, av_frame_alloc);
    CODECS_FUNCTION(util, av_frame_free);
    CODECS_FUNCTION(util, av_frame_get_buffer);
    CODECS_FUNCTION(codec, av_packet_alloc);
    CODECS_FUNCTION(codec, av_packet_free);
    CODECS_FUNCTION(codec, av_packet_unref);
    CODECS_FUNCTION(codec, avcodec_alloc_context3);
    CODECS_FUNCTION(codec, avcodec_free_context);
    CODECS_FUNCTION(codec, avcodec_parameters_to_context);
    CODECS_FUNCTION(codec, avcodec_open2);
    CODECS_FUNCTION(codec, avcodec_send_packet);
    CODECS_FUNCTION(codec, avcodec_receive_frame);
    CODECS_FUNCTION(codec, avcodec_flush_buffers);
    CODECS_FUNCTION(format, av_find_input_format);
    CODECS_FUNCTION(format, avformat_open_input);
    CODECS_FUNCTION(format, avformat_close_input);
    CODECS_FUNCTION(format, avformat_index_get_entries_count);
    CODECS_FUNCTION(format, avformat_index_get_entry);
    CODECS_FUNCTION(format, avio_size);
    CODECS_FUNCTION(format, av_find_best_stream);
    CODECS_FUNCTION(format, av_read_frame);
    CODECS_FUNCTION(format, av_seek_frame);
    CODECS_FUNCTION(scale, sws_getCachedContext);
    CODECS_FUNCTION(scale, sws_scale);
    CODECS_FUNCTION(scale, sws_freeContext);
#undef CODECS_FUNCTION
};

} // namespace Engine
