#pragma once

#include "Resampling.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quillmoor::sound {

// `sound` as an ADX file, through FFmpeg's adpcm_adx encoder and adx muxer:
// the header the folders' files have (4-bit blocks of 18 bytes, no loop),
// at the sound's own rate and channels, its count of samples filled in.
// Samples beyond full scale are clipped. nullopt when the library refuses
// (a build of FFmpeg without the encoder, a rate or channel count ADX does
// not take).
std::optional<std::vector<std::uint8_t>> encodeAdx(const FloatSound &sound);

} // namespace quillmoor::sound
