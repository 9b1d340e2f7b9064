// The tool's expander and compressor, called in-process, against zlib's
// one-shot uncompress and compress2 at the same level on the same bytes.
#include "BenchHarness.h"
#include "RelinkFixture.h"

#include "Compressor.h"
#include "ContainerHeader.h"
#include "Expander.h"

#include <zlib.h>

#include <cstdlib>
#include <iostream>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::bench;
using namespace quillmoor::zlibtool;

namespace {

// Expansion and compression each within 1.2 times zlib's one-shot call.
constexpr double ZlibGoal = 1.2;
// The tool compresses at zlib's best level; the floor uses the same.
constexpr int ToolLevel = Z_BEST_COMPRESSION;
// At its best level zlib takes seconds over the largest table; a few
// single-iteration repetitions are enough at that length.
constexpr int SlowRepetitions = 3;

// The stream is a view into the container's own storage, so the container must not be resized or
// reassigned once the stream is set.
struct Table
{
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> container;
    std::span<const std::uint8_t> stream; // the zlib stream inside the container
};

// Registers two pairs of benchmarks, tool and floor, and hands each pair to the harness by name.
// The benchmark bodies keep a reference to the table and run only later, so the table must stay at
// the same address until the harness has run.
void registerTable(BenchHarness &harness, const Table &table, const std::string &label, bool slow)
{
    const std::string expand = "expandCompressed, " + label + " records";
    const std::string uncompressFloor = "zlib uncompress, " + label + " records";
    const std::string compress = "compressToContainer, " + label + " records";
    const std::string compressFloor = "zlib compress2 level 9, " + label + " records";

    benchmark::RegisterBenchmark(expand.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            // Declared inside the loop so that each iteration starts from an empty vector and pays
            // for its own allocation, as the floor does for its buffer.
            std::vector<std::uint8_t> expanded;
            if (expandCompressed(table.container, expanded) != ToolError::None)
                state.SkipWithError("expandCompressed failed");
            benchmark::DoNotOptimize(expanded.data());
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(uncompressFloor.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            // uncompress reads this as the room available and overwrites it with the length
            // produced, so it is set afresh in each iteration.
            uLongf size = uLongf(table.plain.size());
            // The buffer is left uninitialised, which keeps the cost of zeroing it out of the
            // floor.
            const auto expanded = std::make_unique_for_overwrite<Bytef[]>(size);
            if (uncompress(expanded.get(), &size, table.stream.data(), uLong(table.stream.size())) != Z_OK)
                state.SkipWithError("uncompress failed");
            benchmark::DoNotOptimize(expanded.get());
        }
    })->UseRealTime();
    // Both compressions are collected so that the settings below apply to the tool and its floor
    // alike.
    benchmark::internal::Benchmark *compressions[2] = {};
    compressions[0] = benchmark::RegisterBenchmark(compress.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            std::vector<std::uint8_t> container;
            if (compressToContainer(table.plain, container) != ToolError::None)
                state.SkipWithError("compressToContainer failed");
            benchmark::DoNotOptimize(container.data());
        }
    });
    compressions[1] = benchmark::RegisterBenchmark(compressFloor.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            // The worst-case length for this input, so compress2 cannot fail for lack of room.
            uLongf size = compressBound(uLong(table.plain.size()));
            const auto compressed = std::make_unique_for_overwrite<Bytef[]>(size);
            if (compress2(compressed.get(), &size, table.plain.data(), uLong(table.plain.size()), ToolLevel)
                != Z_OK)
                state.SkipWithError("compress2 failed");
            benchmark::DoNotOptimize(compressed.get());
        }
    });

    for (benchmark::internal::Benchmark *compression : compressions) {
        compression->UseRealTime();
        // A fixed count of one stops the library from raising the iterations by itself; the three
        // repetitions then give three timings of one call each.
        if (slow)
            compression->Repetitions(SlowRepetitions)->Iterations(1);
    }

    // The names must be the very strings registered above, since they are what ties a result to
    // its floor.
    harness.compare(expand, uncompressFloor, ZlibGoal);
    harness.compare(compress, compressFloor, ZlibGoal);
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);

    // Held by pointer because the benchmarks refer to the tables: when the vector grows, only the
    // pointers move.
    std::vector<std::unique_ptr<Table>> tables;
    for (const std::int32_t records : TableSizes) {
        auto table = std::make_unique<Table>();
        table->plain = relinkFileBytes(records);
        // The tool's own compressor makes the container, so both expanders later read the same
        // stream. A failure here ends the program before any benchmark runs.
        if (compressToContainer(table->plain, table->container) != ToolError::None) {
            std::cerr << "cannot compress the table of " << countLabel(records) << " records\n";
            return EXIT_FAILURE;
        }
        // Skips the header, because zlib's call expects the bare stream; taken only now that the
        // container has its final contents.
        table->stream = std::span<const std::uint8_t>(table->container).subspan(ContainerHeader::Size);
        registerTable(harness, *table, countLabel(records), records == TableSizes.back());
        tables.push_back(std::move(table));
    }
    return harness.run();
}
