/*
 * Runs the registered benchmarks through Google Benchmark and turns their medians into rows of
 * figure against floor. The constructor gathers the arguments, the compare calls queue pairs by
 * benchmark name, and run() then does the measuring, the pairing and the writing. The reporter
 * links the two halves: it stores median seconds by name during the run, and secondsOf() reads
 * them afterwards. Pairs must therefore be queued before run(), under exactly the names used at
 * registration.
 */
#include "BenchHarness.h"

#include <fstream>
#include <iostream>
#include <string_view>

namespace quillmoor::bench {

namespace {

constexpr std::string_view ResultsOption = "--results=";
constexpr std::string_view MedianAggregate = "median";

} // namespace

// Sees the runs as they are reported and keeps only the median aggregate, then passes them all on
// for the usual console output. The multiplier is the number of units in a second, so a median of
// 2,500,000 ns is divided by 1e9 and stored as 0.0025.
void BenchHarness::MedianReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.error_occurred)
            failed = true;
        else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == MedianAggregate)
            seconds[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
}

BenchHarness::BenchHarness(int argc, char **argv)
{
    // The defaults stand before the caller's arguments, so that a flag given again on the command
    // line overrides them.
    m_arguments = {argc > 0 ? argv[0] : "bench",
                   "--benchmark_repetitions=" + std::to_string(DefaultRepetitions),
                   "--benchmark_enable_random_interleaving=true",
                   "--benchmark_display_aggregates_only=true"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Absolute now: code under measurement may change the current folder.
        if (argument.starts_with(ResultsOption))
            m_resultsFile = std::filesystem::absolute(std::string(argument.substr(ResultsOption.size())));
        else
            m_arguments.emplace_back(argument);
    }
}

void BenchHarness::compare(const std::string &figure, const std::string &floor, double goal)
{
    // The empty last field marks a floor whose time is looked up after the run.
    m_comparisons.push_back({figure, floor, goal, std::nullopt});
}

void BenchHarness::compareWithFixed(const std::string &figure, const std::string &floor,
                                    double floorSeconds, double goal)
{
    // Here the floor's name is only a label: the given seconds are used and no benchmark is looked
    // up.
    m_comparisons.push_back({figure, floor, goal, floorSeconds});
}

int BenchHarness::run()
{
    // The pointers lead into the strings of m_arguments, which must not change while they are in
    // use. The closing null is not counted in argc.
    std::vector<char *> argv;
    for (std::string &argument : m_arguments)
        argv.push_back(argument.data());
    int argc = int(argv.size());
    argv.push_back(nullptr);
    // Initialize removes the flags it knows and lowers argc; whatever remains after the program
    // name is reported as unrecognized.
    benchmark::Initialize(&argc, argv.data());
    if (benchmark::ReportUnrecognizedArguments(argc, argv.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&m_reporter);
    benchmark::Shutdown();

    bool complete = !m_reporter.failed;
    std::vector<ResultRow> rows;
    for (const Comparison &comparison : m_comparisons) {
        const auto figure = secondsOf(comparison.figure);
        const auto floor = comparison.fixedFloorSeconds ? comparison.fixedFloorSeconds
                                                        : secondsOf(comparison.floor);
        // A filter may have left a pair out on purpose; only a pair that ran
        // half is a fault.
        if (!figure && (!floor || comparison.fixedFloorSeconds))
            continue;
        // Only a measured pair gets here with a time missing. It fails the run, but the remaining
        // pairs are still handled.
        if (!figure || !floor) {
            std::cerr << "no time for \"" << comparison.figure << "\" or \"" << comparison.floor << "\"\n";
            complete = false;
            continue;
        }
        rows.push_back({comparison.figure, comparison.floor, ResultRow::Unit::Seconds, *figure,
                          *floor, comparison.goal});
    }
    // The rows are written first, so an incomplete run still saves the pairs it has. A missed goal
    // does not affect the exit code.
    return writeRows(rows) && complete ? 0 : 1;
}

std::optional<double> BenchHarness::secondsOf(const std::string &benchmark) const
{
    const auto found = m_reporter.seconds.find(benchmark);
    if (found == m_reporter.seconds.end())
        return std::nullopt;
    return found->second;
}

bool BenchHarness::writeRows(const std::vector<ResultRow> &rows) const
{
    if (m_resultsFile.empty())
        return true;
    std::ofstream file(m_resultsFile, std::ios::app);
    for (const ResultRow &row : rows)
        file << row.toLine() << '\n';
    // Closing flushes the buffer, so a late write error such as a full disk shows in fail(), as
    // does a file that never opened.
    file.close();
    if (file.fail()) {
        std::cerr << "cannot write " << m_resultsFile << '\n';
        return false;
    }
    return true;
}

} // namespace quillmoor::bench
