// Planning a patch against one pass over the table that finds each record's
// rows: many records of one ID and many rows of it must cost the records
// plus the rows, not their product.
#include "BenchHarness.h"

#include "PatchPlan.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

constexpr std::size_t Records = 200'000;
constexpr std::size_t Rows = 1'000;
constexpr std::int16_t SharedId = 5;
// Planning may cost a few such passes: it also writes down each change,
// two of them (32 bytes) for every record here, where the pass copies one
// record (24 bytes).
constexpr double PlanGoal = 8.0;

std::vector<RelinkRecord> recordsOfOneId()
{
    std::vector<RelinkRecord> records(Records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].ID = SharedId;
        records[i].FirstValue = std::int16_t(i % 1000);
    }
    return records;
}

RelinkPatch rowsOfThatId()
{
    RelinkPatch patch;
    for (std::size_t i = 0; i < Rows; ++i)
        patch.rows.push_back({i + 2, SharedId, std::nullopt, std::int16_t(i), std::int16_t(Rows - i)});
    return patch;
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    const std::vector<RelinkRecord> records = recordsOfOneId();
    const RelinkPatch patch = rowsOfThatId();

    const std::string plan = "planPatch, 200,000 records of one ID, 1,000 rows of it";
    const std::string pass = "one pass: each row indexed, each record copied and its rows found";
    benchmark::RegisterBenchmark(plan.c_str(), [&](benchmark::State &state) {
        for (auto _ : state) {
            const PatchPlan planned = planPatch(records, patch);
            benchmark::DoNotOptimize(planned.changes.data());
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(pass.c_str(), [&](benchmark::State &state) {
        for (auto _ : state) {
            std::unordered_map<std::int16_t, std::int16_t> lastFirst;
            for (const PatchRow &row : patch.rows)
                lastFirst[row.id] = row.firstSound.value_or(0);
            std::vector<RelinkRecord> copy;
            copy.reserve(records.size());
            for (const RelinkRecord &record : records) {
                copy.push_back(record);
                if (const auto found = lastFirst.find(record.ID); found != lastFirst.end())
                    copy.back().FirstValue = found->second;
            }
            benchmark::DoNotOptimize(copy.data());
        }
    })->UseRealTime();
    harness.compare(plan, pass, PlanGoal);
    return harness.run();
}
