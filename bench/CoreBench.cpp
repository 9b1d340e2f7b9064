// Loading and saving the relink table against reading and writing the same
// bytes in one call: how much the table's own work (checks, decoding,
// encoding, the stream layer) adds to the file system's.
#include "BenchHarness.h"
#include "OneCallIo.h"
#include "RelinkFixture.h"
#include "ScratchFolder.h"

#include "Baza.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include <malloc.h>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

// Load and save must each run at no less than half the floor's speed.
constexpr double LoadSaveGoal = 2.0;

// Every load and save starts with its memory handed back to the system, so
// that each gets fresh pages, as the one load of an Open does. Left alone,
// the allocator keeps some sizes warm between iterations and not others,
// and the figure and its floor would be measured in different regimes.
void returnFreeMemory(benchmark::State &state)
{
    state.PauseTiming();
    ::malloc_trim(0);
    state.ResumeTiming();
}

struct Table
{
    std::filesystem::path file;
    std::filesystem::path saved;
    std::vector<std::uint8_t> bytes;
    Baza loaded;
};

void registerTable(BenchHarness &harness, Table &table, const std::string &label)
{
    const std::string load = "Wczytaj, " + label + " records";
    const std::string read = "read in one call, " + label + " records";
    const std::string save = "Zapisz, " + label + " records";
    const std::string write = "write in one call, " + label + " records";

    benchmark::RegisterBenchmark(load.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            returnFreeMemory(state);
            Baza baza;
            if (!baza.Wczytaj(table.file))
                state.SkipWithError("Wczytaj failed");
            benchmark::DoNotOptimize(baza.Records().data());
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(read.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            returnFreeMemory(state);
            if (!readInOneCall(table.file))
                state.SkipWithError("read failed");
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(save.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            returnFreeMemory(state);
            if (!table.loaded.Zapisz(table.saved))
                state.SkipWithError("Zapisz failed");
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(write.c_str(), [&table](benchmark::State &state) {
        for (auto _ : state) {
            returnFreeMemory(state);
            if (!writeInOneCall(table.saved, table.bytes))
                state.SkipWithError("write failed");
        }
    })->UseRealTime();

    harness.compare(load, read, LoadSaveGoal);
    harness.compare(save, write, LoadSaveGoal);
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    ScratchFolder scratch;

    std::vector<std::unique_ptr<Table>> tables;
    for (const std::int32_t records : TableSizes) {
        auto table = std::make_unique<Table>();
        const std::string label = countLabel(records);
        table->file = scratch / ("table-" + std::to_string(records) + ".unzlib");
        table->saved = scratch / ("saved-" + std::to_string(records) + ".unzlib");
        table->bytes = relinkFileBytes(records);
        if (!writeBytes(table->file, table->bytes) || !table->loaded.Wczytaj(table->file)) {
            std::cerr << "cannot prepare the table of " << label << " records\n";
            return EXIT_FAILURE;
        }
        registerTable(harness, *table, label);
        tables.push_back(std::move(table));
    }
    return harness.run();
}
