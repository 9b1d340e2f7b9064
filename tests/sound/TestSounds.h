#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillmoor::test {

// The committed test sounds, made by scripts/make_test_sounds.sh, which
// prints these rows; the sample counts are ffmpeg's own decoding.
struct TestSound
{
    int number;
    std::string_view file;
    int sampleRate;
    int channels;
    std::int64_t samples; // per channel
};

inline constexpr std::array TestSounds{
    TestSound{1421, "unnamed_1421.adx", 16000, 1, 11360},
    TestSound{77, "unnamed_77.adx", 16000, 1, 10784},
    TestSound{3000, "UNNAMED_3000.ADX", 22050, 1, 15392},
    TestSound{512, "unnamed_512.adx", 16000, 2, 12224},
};

inline std::filesystem::path testSoundFolder()
{
    return QUILLMOOR_TEST_SOUNDS;
}

inline QString testSoundFolderText()
{
    return QStringLiteral(QUILLMOOR_TEST_SOUNDS);
}

} // namespace quillmoor::test
