/*
 * Describes a PCM layout and computes its sample and frame sizes, from which buffers are measured.
 */
#pragma once

namespace quillmoor::sound {

enum class SampleType { UInt8, Int16, Int32, Float };

// Interleaved samples as an audio output takes them.
struct PcmFormat
{
    int sampleRate = 0;
    int channels = 0;
    SampleType sampleType = SampleType::Int16;

    bool valid() const { return sampleRate > 0 && channels > 0; }
    friend bool operator==(const PcmFormat &, const PcmFormat &) = default;
};

constexpr int bytesPerSample(SampleType type)
{
    return type == SampleType::UInt8 ? 1 : type == SampleType::Int16 ? 2 : 4;
}

constexpr int bytesPerFrame(const PcmFormat &format)
{
    // One sample for each channel: Int16 stereo takes 4 bytes, Float stereo 8, UInt8 mono 1.
    return bytesPerSample(format.sampleType) * format.channels;
}

} // namespace quillmoor::sound
