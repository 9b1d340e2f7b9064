/*
 * Turns an ADX file held in memory into interleaved PCM through FFmpeg's demuxer, decoder and
 * resampler. The header and the length it declares are checked first; then an object made for one
 * run opens the three stages, passes packets through them and appends what comes out to one
 * buffer. Between its steps the outcome Decoded means "carry on", and any other ends the run and
 * goes to the caller. Limits are kept in frames on both sides of the resampler, since the header's
 * length may be wrong.
 */
#include "AdxDecoder.h"

#include "AdxHeader.h"
#include "MemoryIo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace quillmoor::sound {

namespace {

// Packed formats only: convert() gives the resampler a single output pointer, where a planar
// format would need one for each channel.
constexpr struct
{
    SampleType type;
    AVSampleFormat format;
} SampleFormats[] = {
    {SampleType::UInt8, AV_SAMPLE_FMT_U8},
    {SampleType::Int16, AV_SAMPLE_FMT_S16},
    {SampleType::Int32, AV_SAMPLE_FMT_S32},
    {SampleType::Float, AV_SAMPLE_FMT_FLT},
};

AVSampleFormat avFormatOf(SampleType type)
{
    for (const auto &entry : SampleFormats) {
        if (entry.type == type)
            return entry.format;
    }
    return AV_SAMPLE_FMT_S16;
}

// Frames a resampler may hold back or add beyond the exact rate ratio.
constexpr std::int64_t ResamplerSlack = 4096;

// FFmpeg would otherwise write its complaints about a damaged file to the
// standard error; the caller reports the outcome instead.
void quietLibraryLog()
{
    // The log level is one setting for the whole process, so it is set once however many sounds
    // are decoded.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

class Decoding
{
public:
    // Both limits are frame counts, each at its own rate: 10 seconds from 22050 Hz to 48000 Hz
    // allow 220500 frames in and 480000 out. The products are 64-bit because at 192000 Hz an int
    // would overflow after about three hours.
    Decoding(std::span<const std::uint8_t> bytes, const AdxHeader &header, const PcmFormat &target, int maxSeconds)
        : m_input{bytes, 0}
        , m_header(header)
        , m_target(target)
        , m_maxSourceFrames(std::int64_t(maxSeconds) * header.sampleRate)
        , m_maxFrames(std::int64_t(maxSeconds) * target.sampleRate)
    {}

    DecodedSound run()
    {
        DecodedSound sound;
        sound.format = m_target;
        sound.sourceRate = int(m_header.sampleRate);
        sound.sourceChannels = m_header.channels;
        sound.outcome = decode();
        sound.sourceFrames = m_sourceFrames;
        // A few samples at a high rate may come out as none at the output's:
        // playing that would be silence with no word why.
        if (sound.outcome == DecodeOutcome::Decoded && m_frames == 0)
            sound.outcome = DecodeOutcome::NoSound;
        if (sound.outcome == DecodeOutcome::Decoded) {
            sound.frames = m_frames;
            // convert() sizes the buffer by an estimate, so the unused room after the last real
            // frame is cut off here.
            m_pcm.resize(std::size_t(m_frames) * std::size_t(bytesPerFrame(m_target)));
            sound.pcm = std::move(m_pcm);
        }
        return sound;
    }

private:
    DecodeOutcome decode()
    {
        if (DecodeOutcome opened = open(); opened != DecodeOutcome::Decoded)
            return opened;
        std::unique_ptr<AVPacket, ffmpeg::PacketFree> packet(av_packet_alloc());
        std::unique_ptr<AVFrame, ffmpeg::FrameFree> frame(av_frame_alloc());
        if (!packet || !frame)
            return DecodeOutcome::Failed;

        // A read error does not fail the run by itself: what was decoded before it is still
        // flushed and then judged by its length.
        bool readFault = false;
        for (;;) {
            const int read = av_read_frame(m_format.get(), packet.get());
            if (read < 0) {
                readFault = read != AVERROR_EOF;
                break;
            }
            const int sent = avcodec_send_packet(m_codec.get(), packet.get());
            av_packet_unref(packet.get());
            // Every frame is taken after each packet, so the decoder never
            // has one waiting: any refusal is the data's.
            if (sent < 0)
                return DecodeOutcome::Damaged;
            if (DecodeOutcome taken = receive(frame.get()); taken != DecodeOutcome::Decoded)
                return taken;
        }
        // A null packet tells the decoder that no more input comes, so it gives out what it still
        // holds; AVERROR_EOF only means it was told already.
        if (const int ended = avcodec_send_packet(m_codec.get(), nullptr); ended < 0 && ended != AVERROR_EOF)
            return DecodeOutcome::Failed;
        if (DecodeOutcome taken = receive(frame.get()); taken != DecodeOutcome::Decoded)
            return taken;
        // The resampler keeps some input back for its filter. This fetches the rest, and must
        // follow the last receive() or the sound would lose its end.
        if (!convert(nullptr, 0))
            return DecodeOutcome::TooLong;

        // With nothing decoded, the read error tells Damaged from CutShort. Otherwise the header's
        // count decides: exactly one block short still passes, one frame fewer is CutShort.
        if (m_sourceFrames == 0)
            return readFault ? DecodeOutcome::Damaged : DecodeOutcome::CutShort;
        // The last block may be padding that the decoder drops.
        if (m_sourceFrames + AdxHeader::SamplesPerBlock < std::int64_t(m_header.samples))
            return DecodeOutcome::CutShort;
        return DecodeOutcome::Decoded;
    }

    DecodeOutcome open()
    {
        m_io = ffmpeg::openMemoryInput(m_input);
        if (!m_io)
            return DecodeOutcome::Failed;
        // Told the format, FFmpeg does not probe other demuxers.
        const AVInputFormat *adx = av_find_input_format("adx");
        AVFormatContext *format = adx ? avformat_alloc_context() : nullptr;
        if (!format)
            return DecodeOutcome::Failed;
        format->pb = m_io.get();
        if (avformat_open_input(&format, nullptr, adx, nullptr) < 0)
            return DecodeOutcome::Damaged; // it freed `format`
        // Owned only from here on: a failed avformat_open_input frees the context itself, and an
        // owner set earlier would free it again.
        m_format.reset(format);
        // With a single stream, decode() can send each packet on without looking at its stream
        // index.
        if (m_format->nb_streams != 1)
            return DecodeOutcome::Damaged;

        const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_ADPCM_ADX);
        if (!codec)
            return DecodeOutcome::Failed;
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec)
            return DecodeOutcome::Failed;
        if (avcodec_parameters_to_context(m_codec.get(), m_format->streams[0]->codecpar) < 0
            || avcodec_open2(m_codec.get(), codec, nullptr) < 0)
            return DecodeOutcome::Damaged;
        // The limits and the resampler are set up from our own reading of the header, so FFmpeg's
        // reading must agree, or the sound would play at the wrong speed or with the wrong
        // channels.
        if (m_codec->sample_rate != int(m_header.sampleRate) || m_codec->ch_layout.nb_channels != m_header.channels)
            return DecodeOutcome::Damaged;
        return openResampler() ? DecodeOutcome::Decoded : DecodeOutcome::Failed;
    }

    bool openResampler()
    {
        // Known only once the decoder is open, so open() calls this last.
        m_sourceFormat = m_codec->sample_fmt;
        AVChannelLayout in;
        AVChannelLayout out;
        av_channel_layout_default(&in, m_header.channels);
        av_channel_layout_default(&out, m_target.channels);
        SwrContext *resampler = nullptr;
        const int made = swr_alloc_set_opts2(&resampler, &out, avFormatOf(m_target.sampleType), m_target.sampleRate,
                                             &in, m_sourceFormat, int(m_header.sampleRate), 0, nullptr);
        // On failure the pointer is null, and the test of `made` below keeps swr_init from being
        // called with it.
        m_resampler.reset(resampler);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        return made >= 0 && swr_init(m_resampler.get()) >= 0;
    }

    // Takes frames until the decoder wants another packet (EAGAIN) or is drained (EOF); both are
    // the normal end and return Decoded.
    DecodeOutcome receive(AVFrame *frame)
    {
        for (;;) {
            const int got = avcodec_receive_frame(m_codec.get(), frame);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return DecodeOutcome::Decoded;
            if (got < 0)
                return DecodeOutcome::Damaged;
            // The resampler reads as many planes as it was set up with.
            if (!asSetUp(*frame)) {
                av_frame_unref(frame);
                return DecodeOutcome::Damaged;
            }
            // Counted before the test, so a frame that crosses the limit is never converted.
            m_sourceFrames += frame->nb_samples;
            const bool fits = m_sourceFrames <= m_maxSourceFrames
                           && convert(const_cast<const std::uint8_t **>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
            if (!fits)
                return DecodeOutcome::TooLong;
        }
    }

    bool asSetUp(const AVFrame &frame) const
    {
        if (frame.ch_layout.nb_channels != m_header.channels || frame.sample_rate != int(m_header.sampleRate)
            || frame.format != m_sourceFormat || frame.nb_samples < 0)
            return false;
        // Planar samples have one pointer for each channel, packed ones a single pointer for all.
        const int planes = av_sample_fmt_is_planar(m_sourceFormat) ? m_header.channels : 1;
        for (int plane = 0; plane < planes; ++plane) {
            if (!frame.extended_data[plane])
                return false;
        }
        return true;
    }

    // Appends `count` frames (all that is left in the resampler when `planes`
    // is null); false when the output would pass its limit.
    bool convert(const std::uint8_t **planes, int count)
    {
        const int room = swr_get_out_samples(m_resampler.get(), count);
        if (room < 0)
            return false;
        // Tested before the buffer grows, on the upper estimate rather than the real count. With a
        // limit of 480000 frames the sum may reach 484096.
        if (m_frames + room > m_maxFrames + ResamplerSlack)
            return false;
        const std::size_t frameBytes = std::size_t(bytesPerFrame(m_target));
        // Sized from the frames really made, not from the buffer's old size: after 1000 frames,
        // room for 600 and 512 made, the next write starts at frame 1512. Resizing may move the
        // data, so the output pointer is taken afterwards.
        m_pcm.resize(std::size_t(m_frames + room) * frameBytes);
        std::uint8_t *out[] = {m_pcm.data() + std::size_t(m_frames) * frameBytes};
        const int made = swr_convert(m_resampler.get(), out, room, planes, count);
        if (made < 0)
            return false;
        m_frames += made;
        return true;
    }

    ffmpeg::MemoryInput m_input;
    AdxHeader m_header;
    PcmFormat m_target;
    std::int64_t m_maxSourceFrames = 0;
    std::int64_t m_maxFrames = 0;
    std::int64_t m_sourceFrames = 0;
    std::int64_t m_frames = 0;
    AVSampleFormat m_sourceFormat = AV_SAMPLE_FMT_NONE; // the resampler's input
    std::vector<std::uint8_t> m_pcm;
    // Members are destroyed in reverse order, so the demuxer closes while the I/O context it reads
    // through still exists; keep this one before `m_format`.
    ffmpeg::IoContext m_io;
    ffmpeg::Input m_format;
    std::unique_ptr<AVCodecContext, ffmpeg::CodecFree> m_codec;
    std::unique_ptr<SwrContext, ffmpeg::ResamplerFree> m_resampler;
};

} // namespace

DecodedSound decodeAdx(std::span<const std::uint8_t> bytes, const PcmFormat &target, int maxSeconds)
{
    quietLibraryLog();
    DecodedSound refused;
    AdxHeader header;
    switch (readAdxHeader(bytes, header)) {
    case HeaderCheck::NotAdx: refused.outcome = DecodeOutcome::NotAdx; return refused;
    case HeaderCheck::Damaged: refused.outcome = DecodeOutcome::Damaged; return refused;
    case HeaderCheck::Adx: break;
    }
    refused.sourceRate = int(header.sampleRate);
    refused.sourceChannels = header.channels;
    // One block of grace, as the last block may be padding; the decoded frames are then held to
    // the exact limit.
    if (std::int64_t(header.samples) > std::int64_t(maxSeconds) * header.sampleRate + AdxHeader::SamplesPerBlock) {
        refused.outcome = DecodeOutcome::TooLong;
        return refused;
    }
    const PcmFormat output = target.valid() ? target : PcmFormat{int(header.sampleRate), header.channels, SampleType::Int16};
    return Decoding(bytes, header, output, maxSeconds).run();
}

} // namespace quillmoor::sound
