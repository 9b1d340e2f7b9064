/*
 * Turns float samples into a complete ADX file in memory. open() sets up the encoder, the muxer
 * and its memory output and writes the header; encodeAll() then feeds 16-bit frames to the
 * encoder, and writePackets() passes what comes out to the muxer. A failure at any step gives
 * nullopt, and the bytes written so far are dropped. An AdxEncoding serves for one run, since
 * run() moves the bytes out.
 */
#include "AdxEncoder.h"

#include "MemoryIo.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cmath>

namespace quillmoor::sound {

namespace {

class AdxEncoding
{
public:
    explicit AdxEncoding(const FloatSound &sound)
        : m_sound(sound)
    {}

    std::optional<std::vector<std::uint8_t>> run()
    {
        // The trailer has to come before the bytes are taken: it lets the muxer finish the file
        // and flushes what the I/O context still buffers.
        if (!open() || !encodeAll() || av_write_trailer(m_muxer.get()) < 0)
            return std::nullopt;
        return std::move(m_output.bytes);
    }

private:
    bool open()
    {
        const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_ADPCM_ADX);
        if (!codec || m_sound.channels < 1 || m_sound.sampleRate <= 0)
            return false;
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec)
            return false;
        m_codec->sample_rate = m_sound.sampleRate;
        m_codec->sample_fmt = AV_SAMPLE_FMT_S16;
        m_codec->time_base = {1, m_sound.sampleRate};
        av_channel_layout_default(&m_codec->ch_layout, m_sound.channels);
        // encodeAll() steps by frame_size, so a size of 0 would keep its loop from ever advancing.
        if (avcodec_open2(m_codec.get(), codec, nullptr) < 0 || m_codec->frame_size <= 0)
            return false;

        AVFormatContext *muxer = nullptr;
        if (avformat_alloc_output_context2(&muxer, nullptr, "adx", nullptr) < 0 || !muxer)
            return false;
        m_muxer.reset(muxer);
        m_io = ffmpeg::openMemoryOutput(m_output);
        AVStream *stream = m_io ? avformat_new_stream(m_muxer.get(), nullptr) : nullptr;
        if (!stream || avcodec_parameters_from_context(stream->codecpar, m_codec.get()) < 0)
            return false;
        stream->time_base = m_codec->time_base;
        m_muxer->pb = m_io.get();
        // Tells FFmpeg that the I/O context is the caller's; m_io frees it, not the muxer.
        m_muxer->flags |= AVFMT_FLAG_CUSTOM_IO;
        return avformat_write_header(m_muxer.get(), nullptr) >= 0;
    }

    // Whole blocks of the encoder's frame size, the last one padded with
    // silence.
    bool encodeAll()
    {
        ffmpeg::Frame frame(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        if (!frame || !m_packet)
            return false;
        const std::size_t channels = std::size_t(m_sound.channels);
        const std::size_t frames = m_sound.frames();
        const int blockFrames = m_codec->frame_size;
        // With a frame size of 32, 70 frames go out as three blocks starting at 0, 32 and 64, the
        // last holding 6 real frames and 26 of silence.
        for (std::size_t first = 0; first < frames; first += std::size_t(blockFrames)) {
            frame->nb_samples = blockFrames;
            frame->format = AV_SAMPLE_FMT_S16;
            frame->sample_rate = m_sound.sampleRate;
            if (av_channel_layout_copy(&frame->ch_layout, &m_codec->ch_layout) < 0 || av_frame_get_buffer(frame.get(), 0) < 0)
                return false;
            auto *out = reinterpret_cast<std::int16_t *>(frame->data[0]);
            for (std::size_t i = 0; i < std::size_t(blockFrames) * channels; ++i) {
                const std::size_t at = first * channels + i;
                const float value = at < m_sound.samples.size() ? m_sound.samples[at] : 0.0f;
                // Clamped before the cast, as a larger value would not fit 16 bits: 1.5 becomes
                // 32767 and -1.0 becomes -32767.
                out[i] = std::int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
            }
            frame->pts = std::int64_t(first);
            const bool sent = avcodec_send_frame(m_codec.get(), frame.get()) >= 0 && writePackets();
            av_frame_unref(frame.get());
            if (!sent)
                return false;
        }
        // A null frame tells the encoder that the input has ended, so writePackets() then collects
        // whatever it still holds.
        return avcodec_send_frame(m_codec.get(), nullptr) >= 0 && writePackets();
    }

    // Empties the encoder after each send. EAGAIN (it wants more input) and EOF (it is drained)
    // both count as success.
    bool writePackets()
    {
        for (;;) {
            const int got = avcodec_receive_packet(m_codec.get(), m_packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0)
                return false;
            m_packet->stream_index = 0;
            // The muxer may have changed the stream's time base when it wrote the header, so
            // timestamps are converted from the encoder's.
            av_packet_rescale_ts(m_packet.get(), m_codec->time_base, m_muxer->streams[0]->time_base);
            if (av_write_frame(m_muxer.get(), m_packet.get()) < 0)
                return false;
        }
    }

    const FloatSound &m_sound;
    // Members are destroyed in reverse order, so the muxer goes before the I/O context it points
    // to, and that before the bytes it writes into.
    ffmpeg::MemoryOutput m_output;
    ffmpeg::IoContext m_io;
    ffmpeg::Output m_muxer;
    ffmpeg::Codec m_codec;
    ffmpeg::Packet m_packet;
};

} // namespace

std::optional<std::vector<std::uint8_t>> encodeAdx(const FloatSound &sound)
{
    ffmpeg::quietLog();
    return AdxEncoding(sound).run();
}

} // namespace quillmoor::sound
