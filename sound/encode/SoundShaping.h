#pragma once

#include "Resampling.h"

namespace quillmoor::sound {

// What the three options of adding a sound do to it, in place.

// A frame is sound when one of its samples is louder than this, or than
// SilenceBelowPeakDb under the sound's peak when that is lower: a quiet
// recording keeps its soft parts.
inline constexpr double SilenceThresholdDb = -50.0;
inline constexpr double SilenceBelowPeakDb = 40.0;
// A sound whose peak is below this is silence throughout.
inline constexpr double SilentPeakDb = -60.0;
// Kept around the sound, so that a soft onset or a word's tail is not cut.
inline constexpr double TrimMarginBefore = 0.010;
inline constexpr double TrimMarginAfter = 0.030;
inline constexpr double FadeSeconds = 0.010;

// Cuts the silence before the first frame of sound and after the last,
// less the margins. A sound that is silent throughout is left empty.
void trimSilence(FloatSound &sound);

// Multiplies every sample by `decibels`' gain.
void applyGain(FloatSound &sound, double decibels);

// The largest gain, in decibels, that keeps every sample under full scale
// (a little below, for the encoder's rounding); +inf for silence.
double headroomDb(const FloatSound &sound);

// Ramps the first and the last FadeSeconds in and out, linearly.
void fadeEnds(FloatSound &sound);

// The waveform in `columns` columns: the largest magnitude of any sample of
// each column's frames, 0 to 1; fewer columns for a shorter sound.
std::vector<float> waveformPeaks(const FloatSound &sound, int columns);

} // namespace quillmoor::sound
