// Adding a sound to a commentary folder (reading the file and the folder,
// decoding, resampling, trimming, measuring and matching the loudness,
// fading, encoding, the exclusive write) against a bare loop of the FFmpeg
// work it cannot do without: decode, resample, encode, all in memory.
#include "BenchHarness.h"
#include "ScratchFolder.h"

#include "AdxEncoder.h"
#include "InputDecoder.h"
#include "SoundAdding.h"
#include "SynthSounds.h"

#include <fstream>
#include <span>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

constexpr double AddGoal = 1.5;

void writeBytes(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    const ScratchFolder scratch;
    // The folder of the test sounds: four names, 16 kHz mono mostly.
    const std::filesystem::path folder = scratch / "commentary";
    std::filesystem::create_directory(folder);
    for (const auto &entry : std::filesystem::directory_iterator(QUILLMOOR_BENCH_SOUNDS))
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    const std::string wav = test::wavBytes(test::padded(test::voiceLike(2.6, 48000, 2, 0.4f), 0.2, 0.2));
    const std::filesystem::path input = scratch / "name.wav";
    writeBytes(input, wav);

    const std::string add = "sound add, 3 s 48 kHz stereo WAV into a 16 kHz mono folder";
    const std::string loop = "decode, resample, encode in memory, the same sound";
    benchmark::RegisterBenchmark(add.c_str(), [&](benchmark::State &state) {
        for (auto _ : state) {
            const sound::SoundAnalysis analysis = sound::analyseSoundFile(input, folder, {}, {});
            const sound::AddResult result = sound::writeSound(analysis, folder);
            if (result.outcome != sound::AddOutcome::Added) {
                state.SkipWithError("the sound was not added");
                break;
            }
            state.PauseTiming();
            std::filesystem::remove(result.file);
            state.ResumeTiming();
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(loop.c_str(), [&](benchmark::State &state) {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t *>(wav.data()), wav.size());
        for (auto _ : state) {
            const sound::InputSound decoded = sound::decodeSoundInput(bytes, 60);
            const sound::FloatSound sound = sound::resampled(decoded.sound, 16000, 1);
            const auto encoded = sound::encodeAdx(sound);
            benchmark::DoNotOptimize(encoded->data());
        }
    })->UseRealTime();
    harness.compare(add, loop, AddGoal);
    return harness.run();
}
