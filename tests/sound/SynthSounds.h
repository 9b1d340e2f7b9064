#pragma once

#include "Resampling.h"

#include <optional>
#include <string>

namespace quillmoor::test {

// A voice-like test sound, no recording: a glottal tone gliding from 110 to
// 170 Hz, its harmonics shaped by three formants and cut off at 3.5 kHz,
// in syllables of about a quarter second, its peak at `peak`.
sound::FloatSound voiceLike(double seconds, int sampleRate, int channels, float peak);

// A sine of `frequency` Hz at `amplitude`, on every channel.
sound::FloatSound sine(double frequency, float amplitude, double seconds, int sampleRate, int channels);

// `sound` with silence before and after it.
sound::FloatSound padded(const sound::FloatSound &sound, double before, double after);

// `sound` as a 16-bit PCM WAV file.
std::string wavBytes(const sound::FloatSound &sound);

// `sound` encoded by FFmpeg's `encoder` into its `muxer`'s format (flac,
// ogg, mp3); nullopt when this FFmpeg has no such encoder or muxer.
std::optional<std::string> encodedBytes(const sound::FloatSound &sound, const char *encoder, const char *muxer);

} // namespace quillmoor::test
