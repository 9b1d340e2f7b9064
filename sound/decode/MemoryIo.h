#pragma once

#include "FfmpegHandles.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor::sound::ffmpeg {

// Bytes in memory as FFmpeg's input: nothing is read twice from disk.
struct MemoryInput
{
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// FFmpeg's output into memory, seekable, so that a muxer can go back and
// complete its header.
struct MemoryOutput
{
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

// Null when FFmpeg has no memory for it.
IoContext openMemoryInput(MemoryInput &input);
IoContext openMemoryOutput(MemoryOutput &output);

} // namespace quillmoor::sound::ffmpeg
