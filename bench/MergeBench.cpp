// quillmoor-cli merging ten mods of a whole table over its base, against
// the floor of any merge: read each of the eleven files and expand it with
// zlib's one-shot call. The merge is measured as a dry run, which merges and
// writes nothing, and again writing its result, against the same floor with
// the result compressed at the best level and written.
//
// The dry run is a process of its own that holds the eleven tables at once,
// as a merge must: its floor is a process that reads them the same way and
// keeps each (bench_oneshot --keep), paying as it does for its start and for
// the tables' memory, fresh to a new process. The floor measured in this
// process, whose buffers each round takes over from the last, stays beside it
// for reference.
#include "BenchHarness.h"
#include "OneCallIo.h"
#include "RelinkFixture.h"
#include "ScratchFolder.h"

#include "Compressor.h"
#include "ContainerHeader.h"
#include "RelinkCodec.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace quillmoor;
using namespace quillmoor::bench;
using quillmoor::zlibtool::ContainerHeader;

namespace {

constexpr double MergeGoal = 1.5;
// The process's start and the eleven tables' fresh memory take about a third
// of a run of the process floor.
constexpr double InProcessGoal = 2.0;
constexpr int Mods = 10;
constexpr std::int32_t Records = 32'767;
// Every mod changes its tenth of the records, and all of them one record in
// a hundred, each its own way: conflicts that --order settles.
constexpr std::int32_t SharedEvery = 100;

const std::string MergeName =
    "quillmoor-cli merge --order --dry-run, ten mods of 32,767 records over their base (process)";
const std::string FloorName = "read and uncompress the eleven tables, each kept (process)";
const std::string InProcessFloorName = "read and uncompress the eleven tables (in this process)";
const std::string WriteName = "quillmoor-cli merge --order -o, ten mods of 32,767 records over their base (process)";
const std::string WriteFloorName =
    "read and uncompress the eleven tables, compress2 level 9 and write one (one process)";

std::vector<std::uint8_t> containerOf(const std::vector<RelinkRecord> &records)
{
    std::vector<std::uint8_t> container;
    if (zlibtool::compressToContainer(encodeRelinkTable(records), container) != zlibtool::ToolError::None)
        container.clear();
    return container;
}

std::vector<RelinkRecord> modOf(const std::vector<RelinkRecord> &base, int mod)
{
    std::vector<RelinkRecord> records = base;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (int(i % Mods) == mod || i % SharedEvery == 0) {
            records[i].FirstValue = std::int16_t(10'000 + mod);
            records[i].ThreeValue = records[i].FirstValue;
        }
    }
    return records;
}

// The table's bytes, or none when the file cannot be read and expanded.
std::unique_ptr<Bytef[]> readAndExpand(const std::filesystem::path &path, std::size_t expandedSize)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (input.size() < ContainerHeader::Size)
        return nullptr;
    uLongf size = uLongf(expandedSize);
    auto plain = std::make_unique_for_overwrite<Bytef[]>(size);
    const int result = uncompress(plain.get(), &size, input.data() + ContainerHeader::Size,
                                  uLong(input.size() - ContainerHeader::Size));
    benchmark::DoNotOptimize(plain.get());
    return result == Z_OK && size == expandedSize ? std::move(plain) : nullptr;
}

bool compressAndWrite(const std::filesystem::path &path, const Bytef *plain, std::size_t size)
{
    uLongf packedSize = compressBound(uLong(size));
    std::vector<std::uint8_t> packed(ContainerHeader::Size + packedSize);
    if (compress2(packed.data() + ContainerHeader::Size, &packedSize, plain, uLong(size), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(ContainerHeader::Size + packedSize);
    return writeInOneCall(path, packed);
}

// Runs `command` with its standard output on /dev/null: each conflict's
// line would fill the report.
void runQuietly(benchmark::State &state, const std::vector<std::string> &command)
{
    std::cout.flush();
    const int console = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(null, STDOUT_FILENO);
    for (auto _ : state) {
        if (!runAndWait(command))
            state.SkipWithError("quillmoor-cli merge failed");
    }
    ::dup2(console, STDOUT_FILENO);
    ::close(console);
    ::close(null);
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);

    const ScratchFolder scratch;
    const std::vector<std::uint8_t> plain = relinkFileBytes(Records);
    std::vector<RelinkRecord> base;
    if (decodeRelinkTable(plain, base) != LoadError::None) {
        std::cerr << "cannot read the made-up table\n";
        return EXIT_FAILURE;
    }
    std::vector<std::filesystem::path> files{scratch / "base.bin"};
    for (int mod = 0; mod < Mods; ++mod)
        files.push_back(scratch / ("mod" + std::to_string(mod) + ".bin"));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::vector<std::uint8_t> container = containerOf(i == 0 ? base : modOf(base, int(i) - 1));
        if (container.empty() || !writeInOneCall(files[i], container)) {
            std::cerr << "cannot write the tables\n";
            return EXIT_FAILURE;
        }
    }
    std::vector<std::string> dryRun{QUILLMOOR_BENCH_CLI, "merge", "--order", "--dry-run", "--base"};
    for (const auto &file : files)
        dryRun.push_back(file.string());
    std::vector<std::string> writing = dryRun;
    writing[3] = "-o";
    writing.insert(writing.begin() + 4, (scratch / "out.bin").string());

    benchmark::RegisterBenchmark(MergeName.c_str(), [&](benchmark::State &state) {
        runQuietly(state, dryRun);
    })->UseRealTime();
    std::vector<std::string> floorProcess{QUILLMOOR_BENCH_ONESHOT, "--keep"};
    for (const auto &file : files)
        floorProcess.push_back(file.string());
    benchmark::RegisterBenchmark(FloorName.c_str(), [&](benchmark::State &state) {
        for (auto _ : state) {
            if (!runAndWait(floorProcess))
                state.SkipWithError("the one-shot expansion failed");
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(InProcessFloorName.c_str(), [&](benchmark::State &state) {
        for (auto _ : state) {
            for (const auto &file : files) {
                if (!readAndExpand(file, plain.size()))
                    state.SkipWithError("the one-shot expansion failed");
            }
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(WriteName.c_str(), [&](benchmark::State &state) {
        runQuietly(state, writing);
    })->UseRealTime();
    benchmark::RegisterBenchmark(WriteFloorName.c_str(), [&](benchmark::State &state) {
        for (auto _ : state) {
            std::unique_ptr<Bytef[]> table;
            for (const auto &file : files) {
                table = readAndExpand(file, plain.size());
                if (!table)
                    state.SkipWithError("the one-shot expansion failed");
            }
            if (table && !compressAndWrite(scratch / "floor.bin", table.get(), plain.size()))
                state.SkipWithError("the one-shot compression failed");
        }
    })->UseRealTime();

    harness.compare(MergeName, FloorName, MergeGoal);
    harness.compare(MergeName, InProcessFloorName, InProcessGoal);
    harness.compare(WriteName, WriteFloorName, MergeGoal);
    return harness.run();
}
