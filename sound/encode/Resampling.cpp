/*
 * Converts interleaved float sound with one libswresample context: set up, convert the whole input
 * in one call, then drain what the filter still holds. The output buffer is sized from the
 * library's estimate before each conversion and cut to the frames really delivered at the end.
 * Each refusal gives a sound with the asked rate and channels but no samples, so a caller tests
 * for emptiness.
 */
#include "Resampling.h"

#include "FfmpegHandles.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace quillmoor::sound {

FloatSound resampled(const FloatSound &sound, int sampleRate, int channels)
{
    FloatSound out{sampleRate, channels, {}};
    if (sound.sampleRate == sampleRate && sound.channels == channels) {
        out.samples = sound.samples;
        return out;
    }
    AVChannelLayout in;
    AVChannelLayout to;
    av_channel_layout_default(&in, sound.channels);
    av_channel_layout_default(&to, channels);
    SwrContext *made = nullptr;
    const int set = swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_FLT, sampleRate, &in, AV_SAMPLE_FMT_FLT,
                                        sound.sampleRate, 0, nullptr);
    ffmpeg::Resampler resampler(made);
    // The context has its own copies of the layouts, so both can go before it is initialised.
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&to);
    if (set < 0 || swr_init(resampler.get()) < 0)
        return out;

    const int inFrames = int(sound.frames());
    // An upper bound, not the exact count; the frames written are known only from the conversion's
    // result.
    const int room = swr_get_out_samples(resampler.get(), inFrames);
    if (room < 0)
        return out;
    out.samples.resize(std::size_t(room) * std::size_t(channels));
    const std::uint8_t *inPlanes[] = {reinterpret_cast<const std::uint8_t *>(sound.samples.data())};
    std::uint8_t *outPlanes[] = {reinterpret_cast<std::uint8_t *>(out.samples.data())};
    const int converted = swr_convert(resampler.get(), outPlanes, room, inPlanes, inFrames);
    if (converted < 0)
        return {sampleRate, channels, {}};
    // What the filter still holds: the end of the sound.
    const int held = swr_get_out_samples(resampler.get(), 0);
    if (held < 0)
        return {sampleRate, channels, {}};
    out.samples.resize(std::size_t(converted + held) * std::size_t(channels));
    // Taken after the resize, which may move the buffer. With 1000 stereo frames converted, the
    // rest starts at float 2000.
    std::uint8_t *restPlanes[] = {reinterpret_cast<std::uint8_t *>(out.samples.data()
                                                                   + std::size_t(converted) * std::size_t(channels))};
    const int flushed = swr_convert(resampler.get(), restPlanes, held, nullptr, 0);
    if (flushed < 0)
        return {sampleRate, channels, {}};
    out.samples.resize(std::size_t(converted + flushed) * std::size_t(channels));
    return out;
}

} // namespace quillmoor::sound
