#pragma once

#include "ResultRow.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::bench {

// Runs the benchmarks registered in this process and writes each figure
// beside its floor to the results file.
//
// Each benchmark is repeated with the repetitions shuffled in time, so that
// a figure and its floor meet the same load on a shared machine; the median
// repetition is the one compared. Benchmarks are named by the plain text
// given to benchmark::RegisterBenchmark and are timed in wall-clock time.
class BenchHarness
{
public:
    static constexpr int DefaultRepetitions = 9;

    // Takes "--results=FILE" out of the arguments (rows are appended to
    // FILE; without it they are only printed) and hands the rest, after the
    // harness's defaults, to Google Benchmark.
    BenchHarness(int argc, char **argv);

    // Compares the benchmarks named `figure` and `floor` after the run; the
    // goal is the largest ratio that meets it.
    void compare(const std::string &figure, const std::string &floor, double goal);

    // Compares the benchmark named `figure` with a fixed cost rather than a
    // measured one, for a goal that is stated against that cost.
    void compareWithFixed(const std::string &figure, const std::string &floor, double floorSeconds,
                          double goal);

    // Runs everything. Returns 0, or 1 when an argument is not understood,
    // a benchmark reports an error or left no time, or the results file
    // cannot be written.
    int run();

private:
    class MedianReporter : public benchmark::ConsoleReporter
    {
    public:
        void ReportRuns(const std::vector<Run> &runs) override;
        std::map<std::string, double> seconds;
        bool failed = false;
    };

    struct Comparison
    {
        std::string figure;
        std::string floor;
        double goal = 0.0;
        std::optional<double> fixedFloorSeconds;
    };

    // The median time of a benchmark that ran; nullopt for one that did not.
    std::optional<double> secondsOf(const std::string &benchmark) const;
    // Appends the rows to the results file. Returns false when that fails.
    bool writeRows(const std::vector<ResultRow> &rows) const;

    std::filesystem::path m_resultsFile;
    std::vector<std::string> m_arguments;
    std::vector<Comparison> m_comparisons;
    MedianReporter m_reporter;
};

} // namespace quillmoor::bench
