/*
 * Works out the prevailing format and the typical loudness of a folder's ADX files in a single
 * pass. Each file whose header reads casts a vote for its rate and channels, and an evenly spread
 * selection is also decoded and metered from the same bytes. The leading vote and the median
 * loudness then go into the profile.
 */
#include "FolderProfile.h"

#include "AdxDecoder.h"
#include "AdxHeader.h"
#include "LoudnessMeter.h"
#include "SoundFileReader.h"
#include "SoundLimits.h"

#include <algorithm>
#include <map>
#include <span>

namespace quillmoor::sound {

namespace {

std::optional<double> loudnessOf(std::span<const std::uint8_t> bytes, const SoundLimits &limits)
{
    const DecodedSound decoded = decodeAdx(bytes, PcmFormat{}, limits.maxSeconds);
    if (decoded.outcome != DecodeOutcome::Decoded)
        return std::nullopt;
    std::vector<float> samples(decoded.pcm.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Low byte first, and the cast restores the sign: bytes 0x00, 0x80 give -32768, so -1.0.
        const auto value = std::int16_t(decoded.pcm[2 * i] | (decoded.pcm[2 * i + 1] << 8));
        samples[i] = float(value) / 32768.0f;
    }
    return integratedLoudness(samples, decoded.format.channels, decoded.format.sampleRate);
}

// `values` must not be empty. For -20, -18, -16 and -10 the result is -17, so one odd file hardly
// moves it.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace

FolderProfile readFolderProfile(const std::filesystem::path &folder)
{
    FolderProfile profile;
    profile.files = listSoundFiles(folder, profile.error);
    if (profile.error)
        return profile;

    const SoundLimits limits;
    const std::size_t count = profile.files.size();
    const std::size_t measuredCount = std::min(count, std::size_t(MaxLoudnessFiles));
    std::map<std::pair<int, int>, int> formats; // (rate, -channels): files
    std::vector<double> loudness;
    std::size_t nextMeasured = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Every header counts for the format; an even spread of the files
        // for the loudness.
        const bool measure = nextMeasured < measuredCount && i == nextMeasured * count / measuredCount;
        if (measure)
            ++nextMeasured;
        const ReadResult read = readSoundFile(folder / profile.files[i].name, limits.maxFileBytes);
        AdxHeader header;
        if (read.outcome != ReadOutcome::Read || readAdxHeader(read.bytes, header) != HeaderCheck::Adx)
            continue;
        ++formats[{int(header.sampleRate), -header.channels}];
        if (measure) {
            // Counted before decoding, so it can exceed the number of values behind the median.
            ++profile.measured;
            if (const std::optional<double> value = loudnessOf(read.bytes, limits))
                loudness.push_back(*value);
        }
    }
    // On a tie the greater key wins, which is why the channels are negated: (48000, -1) beats
    // (48000, -2).
    const auto most = std::max_element(formats.begin(), formats.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    if (most != formats.end())
        profile.format = SoundFormat{most->first.first, -most->first.second};
    if (!loudness.empty())
        profile.loudness = median(std::move(loudness));
    return profile;
}

} // namespace quillmoor::sound
