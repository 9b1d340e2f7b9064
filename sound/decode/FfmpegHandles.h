#pragma once

// Owning handles for the FFmpeg objects the decoding and encoding code use.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace quillmoor::sound::ffmpeg {

struct IoContextFree
{
    void operator()(AVIOContext *io) const
    {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct InputClose
{
    void operator()(AVFormatContext *format) const { avformat_close_input(&format); }
};
struct OutputFree
{
    void operator()(AVFormatContext *format) const { avformat_free_context(format); }
};
struct CodecFree
{
    void operator()(AVCodecContext *codec) const { avcodec_free_context(&codec); }
};
struct PacketFree
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFree
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct ResamplerFree
{
    void operator()(SwrContext *resampler) const { swr_free(&resampler); }
};

using IoContext = std::unique_ptr<AVIOContext, IoContextFree>;
using Input = std::unique_ptr<AVFormatContext, InputClose>;
using Output = std::unique_ptr<AVFormatContext, OutputFree>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFree>;

// FFmpeg would write its complaints about a damaged file to the standard
// error; the callers report the outcome instead.
void quietLog();

} // namespace quillmoor::sound::ffmpeg
