// Writes the made-up relink tables for the whole-process figures.
//   bench_fixture --sizes         the table sizes, "COUNT LABEL" a line
//   bench_fixture COUNT FILE      the expanded table of COUNT records
#include "RelinkFixture.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

using namespace quillmoor::bench;

int main(int argc, char **argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--sizes") {
        for (const std::int32_t records : TableSizes)
            std::cout << records << ' ' << countLabel(records) << '\n';
        return EXIT_SUCCESS;
    }
    std::int32_t records = 0;
    const std::string_view count = argc == 3 ? argv[1] : "";
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), records);
    if (argc != 3 || error != std::errc() || end != count.data() + count.size() || records <= 0) {
        std::cerr << "usage: bench_fixture --sizes | COUNT FILE\n";
        return EXIT_FAILURE;
    }
    if (!writeBytes(argv[2], relinkFileBytes(records))) {
        std::cerr << "bench_fixture: cannot write the table of " << countLabel(records) << " records\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
