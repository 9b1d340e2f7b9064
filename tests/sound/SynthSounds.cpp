/*
 * Makes test sounds by arithmetic and turns them into audio file bytes in memory. A FloatSound
 * holds its samples interleaved, one value per channel for each frame, and the functions here
 * build or read it in that order. A sound from voiceLike or sine can go through padded, and then
 * into wavBytes, which writes the header by hand, or encodedBytes, which drives an FFmpeg encoder
 * and muxer. The muxer writes through callbacks into a growing string, so no file on disk is
 * needed.
 */
#include "SynthSounds.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace quillmoor::test {

using sound::FloatSound;

FloatSound voiceLike(double seconds, int sampleRate, int channels, float peak)
{
    constexpr double Formants[][2] = {{700, 130}, {1220, 150}, {2600, 250}}; // centre, width
    const auto frames = std::size_t(seconds * sampleRate);
    std::vector<double> mono(frames);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        // Glides from 110 to 170 Hz with a 5.5 Hz wobble of 4 Hz either way; halfway through, the
        // centre is 140 Hz.
        const double f0 = 110.0 + 60.0 * t / seconds + 4.0 * std::sin(2 * std::numbers::pi * 5.5 * t);
        // Summed step by step because the pitch moves: multiplying the current pitch by t would
        // give the wrong frequency during the glide.
        phase += 2 * std::numbers::pi * f0 / sampleRate;
        double value = 0.0;
        // At 110 Hz this takes 31 harmonics (3410 Hz), at 170 Hz 20 (3400 Hz).
        for (int k = 1; k * f0 < 3500.0; ++k) {
            double gain = 0.15 / k;
            // Each formant adds its full share at its centre and half of it one width away, as at
            // 830 Hz for the first.
            for (const auto &formant : Formants)
                gain += 1.0 / (1.0 + std::pow((k * f0 - formant[0]) / formant[1], 2)) / k;
            value += gain * std::sin(k * phase);
        }
        // Syllables: a raised sine of 4 Hz, never quite silent inside.
        const double syllable = 0.55 - 0.45 * std::cos(2 * std::numbers::pi * 4.0 * t);
        mono[i] = value * syllable;
    }
    double largest = 0.0;
    for (double value : mono)
        largest = std::max(largest, std::abs(value));
    FloatSound sound{sampleRate, channels, {}};
    sound.samples.reserve(frames * std::size_t(channels));
    for (double value : mono) {
        // Later channels are at 0.8 of the first, so a peak of 0.5 gives 0.4 there and swapped
        // channels can be told apart.
        for (int c = 0; c < channels; ++c)
            sound.samples.push_back(float(value / largest * peak * (c == 0 ? 1.0 : 0.8)));
    }
    return sound;
}

FloatSound sine(double frequency, float amplitude, double seconds, int sampleRate, int channels)
{
    FloatSound sound{sampleRate, channels, {}};
    const auto frames = std::size_t(seconds * sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = float(amplitude * std::sin(2 * std::numbers::pi * frequency * double(i) / sampleRate));
        for (int c = 0; c < channels; ++c)
            sound.samples.push_back(value);
    }
    return sound;
}

FloatSound padded(const FloatSound &sound, double before, double after)
{
    FloatSound result{sound.sampleRate, sound.channels, {}};
    // Rounds down to whole frames before multiplying by the channels; 0.5 s at 11025 Hz stereo is
    // 5512 frames, 11024 values. An odd count would swap the channels of what follows.
    const auto silence = [&](double seconds) {
        return std::size_t(seconds * sound.sampleRate) * std::size_t(sound.channels);
    };
    result.samples.assign(silence(before), 0.0f);
    result.samples.insert(result.samples.end(), sound.samples.begin(), sound.samples.end());
    result.samples.insert(result.samples.end(), silence(after), 0.0f);
    return result;
}

namespace {

// Lowest byte first, whatever the host's order: 16000 in width 4 is 80 3e 00 00.
void put(std::string &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(char((value >> (8 * i)) & 0xff));
}

// Clamped first, as a value beyond full scale would not fit 16 bits; 0.5 becomes 16384 and -1
// becomes -32767.
std::int16_t sample16(float value)
{
    return std::int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

struct Growing
{
    std::string bytes;
    std::size_t position = 0;
};

// Overwrites from position and grows the string only past its end, so a muxer that goes back to
// patch its header keeps what follows.
int writeGrowing(void *opaque, std::uint8_t *buffer, int size)
{
    auto *out = static_cast<Growing *>(opaque);
    if (out->position + std::size_t(size) > out->bytes.size())
        out->bytes.resize(out->position + std::size_t(size));
    std::memcpy(out->bytes.data() + out->position, buffer, std::size_t(size));
    out->position += std::size_t(size);
    return size;
}

std::int64_t seekGrowing(void *opaque, std::int64_t offset, int whence)
{
    auto *out = static_cast<Growing *>(opaque);
    // FFmpeg asks for the size this way; the position must stay put.
    if (whence == AVSEEK_SIZE)
        return std::int64_t(out->bytes.size());
    const std::int64_t base = (whence & ~AVSEEK_FORCE) == SEEK_CUR ? std::int64_t(out->position)
                            : (whence & ~AVSEEK_FORCE) == SEEK_END ? std::int64_t(out->bytes.size())
                                                                   : 0;
    out->position = std::size_t(base + offset);
    return base + offset;
}

} // namespace

std::string wavBytes(const FloatSound &sound)
{
    const auto dataBytes = std::uint32_t(sound.samples.size() * 2);
    std::string bytes = "RIFF";
    // Counts what follows the first 8 bytes: 32000 bytes of samples give 32036.
    put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2); // PCM
    put(bytes, std::uint32_t(sound.channels), 2);
    put(bytes, std::uint32_t(sound.sampleRate), 4);
    put(bytes, std::uint32_t(sound.sampleRate * sound.channels * 2), 4);
    put(bytes, std::uint32_t(sound.channels * 2), 2);
    put(bytes, 16, 2);
    bytes += "data";
    put(bytes, dataBytes, 4);
    for (float value : sound.samples)
        put(bytes, std::uint16_t(sample16(value)), 2);
    return bytes;
}

// Test code: the handles are freed at the end of each path by hand.
std::optional<std::string> encodedBytes(const FloatSound &sound, const char *encoderName, const char *muxerName)
{
    av_log_set_level(AV_LOG_QUIET);
    const AVCodec *encoder = avcodec_find_encoder_by_name(encoderName);
    const AVOutputFormat *muxerFormat = av_guess_format(muxerName, nullptr, nullptr);
    if (!encoder || !muxerFormat)
        return std::nullopt;
    AVCodecContext *codec = avcodec_alloc_context3(encoder);
    codec->sample_rate = sound.sampleRate;
    av_channel_layout_default(&codec->ch_layout, sound.channels);
    codec->sample_fmt = encoder->sample_fmts ? encoder->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    codec->time_base = {1, sound.sampleRate};
    codec->bit_rate = 96000;
    codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    if (avcodec_open2(codec, encoder, nullptr) < 0) {
        avcodec_free_context(&codec);
        return std::nullopt;
    }
    Growing out;
    // FFmpeg may replace this buffer, so the one freed at the end is io->buffer.
    auto *buffer = static_cast<unsigned char *>(av_malloc(4096));
    AVIOContext *io = avio_alloc_context(buffer, 4096, 1, &out, nullptr, &writeGrowing, &seekGrowing);
    AVFormatContext *muxer = nullptr;
    avformat_alloc_output_context2(&muxer, muxerFormat, nullptr, nullptr);
    muxer->pb = io;
    AVStream *stream = avformat_new_stream(muxer, nullptr);
    avcodec_parameters_from_context(stream->codecpar, codec);
    stream->time_base = codec->time_base;
    bool ok = avformat_write_header(muxer, nullptr) >= 0;

    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    const auto drain = [&] {
        while (avcodec_receive_packet(codec, packet) >= 0) {
            // The muxer may have picked another time base when the header was written.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = 0;
            ok = av_interleaved_write_frame(muxer, packet) >= 0 && ok;
        }
    };
    // Zero means the encoder takes any frame length.
    const int frameSize = codec->frame_size > 0 ? codec->frame_size : 1024;
    const std::size_t frames = sound.frames();
    const auto channels = std::size_t(sound.channels);
    for (std::size_t first = 0; ok && first < frames; first += std::size_t(frameSize)) {
        const int count = int(std::min(frames - first, std::size_t(frameSize)));
        frame->nb_samples = count;
        frame->format = codec->sample_fmt;
        frame->sample_rate = sound.sampleRate;
        av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
        av_frame_get_buffer(frame, 0);
        const bool planar = av_sample_fmt_is_planar(codec->sample_fmt);
        for (int i = 0; i < count; ++i) {
            for (std::size_t c = 0; c < channels; ++c) {
                const float value = sound.samples[(first + std::size_t(i)) * channels + c];
                // Frame 3, channel 1 of stereo is item 3 of plane 1 when planar, item 7 of plane 0
                // when packed.
                const std::size_t at = planar ? std::size_t(i) : std::size_t(i) * channels + c;
                std::uint8_t *plane = frame->extended_data[planar ? c : 0];
                switch (codec->sample_fmt) {
                case AV_SAMPLE_FMT_S16:
                case AV_SAMPLE_FMT_S16P: reinterpret_cast<std::int16_t *>(plane)[at] = sample16(value); break;
                case AV_SAMPLE_FMT_S32:
                case AV_SAMPLE_FMT_S32P:
                    reinterpret_cast<std::int32_t *>(plane)[at] = std::int32_t(sample16(value)) << 16;
                    break;
                default: reinterpret_cast<float *>(plane)[at] = value; break;
                }
            }
        }
        frame->pts = std::int64_t(first);
        ok = avcodec_send_frame(codec, frame) >= 0;
        // The encoder holds its own reference, so the frame can be refilled.
        av_frame_unref(frame);
        drain();
    }
    // A null frame makes the encoder give up the packets it still holds; the trailer must come
    // after them.
    avcodec_send_frame(codec, nullptr);
    drain();
    ok = av_write_trailer(muxer) >= 0 && ok;
    av_packet_free(&packet);
    av_frame_free(&frame);
    // Does not free the custom io, which follows by hand, buffer first.
    avformat_free_context(muxer);
    av_freep(&io->buffer);
    avio_context_free(&io);
    avcodec_free_context(&codec);
    if (!ok)
        return std::nullopt;
    return std::move(out.bytes);
}

} // namespace quillmoor::test
