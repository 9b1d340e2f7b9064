// Prints the table of a benchmark run from its results file.
#include "SummaryTable.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace quillmoor::bench;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: bench_summary RESULTS-FILE\n";
        return EXIT_FAILURE;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    SummaryTable table;
    bool whole = true;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (const auto row = ResultRow::parse(line)) {
            table.add(*row);
        } else {
            std::cerr << argv[1] << ':' << number << ": not a result row\n";
            whole = false;
        }
    }
    table.print(std::cout);
    // Missed goals are results, not failures; only unreadable rows fail.
    return whole ? EXIT_SUCCESS : EXIT_FAILURE;
}
