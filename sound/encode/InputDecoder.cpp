/*
 * Decodes a sound file held in memory to interleaved floats at its own rate. open() finds the
 * format and an audio stream and sets up the decoder and the converter; decode() then sends
 * packets to the decoder, receive() takes the frames out, and convert() appends them to m_sound.
 * Between these steps Decoded means "carry on", and any other outcome ends the run at once. An
 * InputDecoding serves for one run, and the caller's bytes must outlive it.
 */
#include "InputDecoder.h"

#include "MemoryIo.h"

#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace quillmoor::sound {

namespace {

constexpr std::size_t ProbeBytes = 4096;

class InputDecoding
{
public:
    InputDecoding(std::span<const std::uint8_t> bytes, int maxSeconds)
        : m_input{bytes, 0}
        , m_maxSeconds(maxSeconds)
    {}

    InputSound run()
    {
        InputSound result;
        result.outcome = decode();
        if (result.outcome == InputOutcome::Decoded && m_sound.samples.empty())
            result.outcome = InputOutcome::NoSamples;
        // Samples gathered before a failure stay behind in m_sound, so the caller gets a whole
        // sound or none.
        if (result.outcome == InputOutcome::Decoded)
            result.sound = std::move(m_sound);
        return result;
    }

private:
    InputOutcome decode()
    {
        if (const InputOutcome opened = open(); opened != InputOutcome::Decoded)
            return opened;
        ffmpeg::Packet packet(av_packet_alloc());
        ffmpeg::Frame frame(av_frame_alloc());
        if (!packet || !frame)
            return InputOutcome::Failed;
        for (;;) {
            const int read = av_read_frame(m_format.get(), packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0)
                return InputOutcome::Damaged;
            // Packets of other streams, such as a cover picture, are released here because the
            // same packet object is filled again by the next read.
            if (packet->stream_index != m_stream) {
                av_packet_unref(packet.get());
                continue;
            }
            const int sent = avcodec_send_packet(m_codec.get(), packet.get());
            av_packet_unref(packet.get());
            if (sent < 0)
                return InputOutcome::Damaged;
            // Taking out all the frames after each packet leaves the decoder ready to accept the
            // next one.
            if (const InputOutcome taken = receive(frame.get()); taken != InputOutcome::Decoded)
                return taken;
        }
        // The end is flushed in two stages, in this order: the null packet makes the decoder give
        // up the frames it holds back, then convert() with no planes empties the converter.
        avcodec_send_packet(m_codec.get(), nullptr);
        if (const InputOutcome taken = receive(frame.get()); taken != InputOutcome::Decoded)
            return taken;
        return convert(nullptr, 0);
    }

    InputOutcome open()
    {
        m_io = ffmpeg::openMemoryInput(m_input);
        AVFormatContext *format = m_io ? avformat_alloc_context() : nullptr;
        if (!format)
            return InputOutcome::Failed;
        // With `pb` set before opening, FFmpeg reads through the memory callbacks and needs no
        // file name. m_io remains the owner of the context.
        format->pb = m_io.get();
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0)
            return looksLikeSound() ? InputOutcome::Damaged : InputOutcome::NotSound; // it freed `format`
        m_format.reset(format);
        if (avformat_find_stream_info(m_format.get(), nullptr) < 0)
            return InputOutcome::Damaged;
        const AVCodec *codec = nullptr;
        m_stream = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        // There is audio, but FFmpeg has no decoder for it; a file with no audio stream at all is
        // NotSound instead.
        if (m_stream == AVERROR_DECODER_NOT_FOUND)
            return InputOutcome::Damaged;
        if (m_stream < 0 || !codec)
            return InputOutcome::NotSound;
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec)
            return InputOutcome::Failed;
        if (avcodec_parameters_to_context(m_codec.get(), m_format->streams[m_stream]->codecpar) < 0
            || avcodec_open2(m_codec.get(), codec, nullptr) < 0)
            return InputOutcome::Damaged;
        m_sourceChannels = m_codec->ch_layout.nb_channels;
        // Checked before the channel count and rate go into the frame limit and the converter.
        if (m_sourceChannels < 1 || m_sourceChannels > MaxInputChannels || m_codec->sample_rate <= 0
            || m_codec->sample_rate > MaxInputRate)
            return InputOutcome::Damaged;
        m_sound.sampleRate = m_codec->sample_rate;
        m_sound.channels = std::min(m_sourceChannels, 2);
        // Counted per channel and in 64 bits: 60 s at 48 kHz is 2,880,000 frames, while at 192 kHz
        // an int would overflow beyond 11,184 s.
        m_maxFrames = std::int64_t(m_maxSeconds) * m_sound.sampleRate;
        return openResampler() ? InputOutcome::Decoded : InputOutcome::Failed;
    }

    // Whether the start of the bytes is that of a format FFmpeg knows, for
    // a file that does not open: one cut short or spoilt is damaged.
    bool looksLikeSound() const
    {
        // FFmpeg's probing may read beyond the data, so it needs zeroed padding after it.
        // `buf_size` below leaves the padding out: a file of 100 bytes is probed as 100.
        std::vector<std::uint8_t> start(std::min<std::size_t>(m_input.bytes.size(), ProbeBytes)
                                        + AVPROBE_PADDING_SIZE);
        std::copy_n(m_input.bytes.begin(), start.size() - AVPROBE_PADDING_SIZE, start.begin());
        AVProbeData probe{};
        probe.buf = start.data();
        probe.buf_size = int(start.size() - AVPROBE_PADDING_SIZE);
        probe.filename = "";
        int score = 0;
        // A score no higher than AVPROBE_SCORE_RETRY is too weak a guess to call the file a
        // damaged sound.
        return av_probe_input_format2(&probe, 1, &score) && score > AVPROBE_SCORE_RETRY;
    }

    // The rate stays: to interleaved floats, of two channels at most.
    bool openResampler()
    {
        m_sourceFormat = m_codec->sample_fmt;
        AVChannelLayout in;
        AVChannelLayout out;
        // Built from the channel count alone, not from the stream's own layout, so a stream that
        // does not say which channel is which can still be converted.
        av_channel_layout_default(&in, m_sourceChannels);
        av_channel_layout_default(&out, m_sound.channels);
        SwrContext *made = nullptr;
        const int set = swr_alloc_set_opts2(&made, &out, AV_SAMPLE_FMT_FLT, m_sound.sampleRate, &in,
                                            m_sourceFormat, m_sound.sampleRate, 0, nullptr);
        m_resampler.reset(made);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        // The order of the tests matters: swr_init runs only once the options have been accepted.
        return set >= 0 && swr_init(m_resampler.get()) >= 0;
    }

    // Takes every frame the decoder has ready. EAGAIN (it needs another packet) and EOF (it is
    // drained) both return Decoded, so the same loop serves during the reading and at the end.
    InputOutcome receive(AVFrame *frame)
    {
        for (;;) {
            const int got = avcodec_receive_frame(m_codec.get(), frame);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return InputOutcome::Decoded;
            if (got < 0)
                return InputOutcome::Damaged;
            // The converter reads as many planes as it was set up with; a
            // stream that changes its format midway is not one sound.
            const bool asSetUp = frame->ch_layout.nb_channels == m_sourceChannels
                              && frame->sample_rate == m_sound.sampleRate && frame->format == m_sourceFormat;
            const InputOutcome converted =
                asSetUp ? convert(const_cast<const std::uint8_t **>(frame->extended_data), frame->nb_samples)
                        : InputOutcome::Damaged;
            av_frame_unref(frame);
            if (converted != InputOutcome::Decoded)
                return converted;
        }
    }

    // Appends `count` frames (what the converter holds when `planes` is
    // null). The rate stays, so a frame in is a frame out and the limit is
    // checked before any memory is taken.
    InputOutcome convert(const std::uint8_t **planes, int count)
    {
        const std::size_t had = m_sound.frames();
        const int room = swr_get_out_samples(m_resampler.get(), count);
        if (room < 0)
            return InputOutcome::Failed;
        // A sound of exactly the limit passes. With a limit of 2,880,000 frames, 2,879,000 already
        // held and 1,024 more arriving make 2,880,024, which is TooLong.
        if (std::int64_t(had) + count > m_maxFrames)
            return InputOutcome::TooLong;
        const std::size_t channels = std::size_t(m_sound.channels);
        // `room` is only an upper bound, so the vector is grown to it and trimmed afterwards. In
        // stereo, with 1000 frames held, room for 1056 and 1024 made, it goes to 4112 floats and
        // back to 4048.
        m_sound.samples.resize((had + std::size_t(room)) * channels);
        // Taken after the resize, which may have moved the samples.
        std::uint8_t *out[] = {reinterpret_cast<std::uint8_t *>(m_sound.samples.data() + had * channels)};
        const int made = swr_convert(m_resampler.get(), out, room, planes, count);
        if (made < 0)
            return InputOutcome::Failed;
        m_sound.samples.resize((had + std::size_t(made)) * channels);
        return InputOutcome::Decoded;
    }

    // Members are destroyed in reverse order: the format closes before the I/O context it reads
    // from, and that goes before m_input, which its callbacks use.
    ffmpeg::MemoryInput m_input;
    int m_maxSeconds = 0;
    std::int64_t m_maxFrames = 0;
    int m_stream = -1;
    int m_sourceChannels = 0;
    AVSampleFormat m_sourceFormat = AV_SAMPLE_FMT_NONE;
    FloatSound m_sound;
    ffmpeg::IoContext m_io;
    ffmpeg::Input m_format;
    ffmpeg::Codec m_codec;
    ffmpeg::Resampler m_resampler;
};

} // namespace

InputSound decodeSoundInput(std::span<const std::uint8_t> bytes, int maxSeconds)
{
    ffmpeg::quietLog();
    return InputDecoding(bytes, maxSeconds).run();
}

} // namespace quillmoor::sound
