#pragma once

#include <optional>
#include <span>

namespace quillmoor::sound {

// Integrated loudness in LUFS as EBU R128 measures it (ITU-R BS.1770: the
// K-weighting filters, 400 ms blocks every 100 ms, the absolute gate at
// -70 LUFS and the relative one 10 LU below), of interleaved samples at any
// rate, each channel weighted 1 as for mono and stereo. A sound shorter than
// one block is measured as one block. nullopt when nothing passes the gates
// (silence).
std::optional<double> integratedLoudness(std::span<const float> samples, int channels, int sampleRate);

} // namespace quillmoor::sound
