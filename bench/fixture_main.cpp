// Writes the made-up relink tables for the whole-process figures.
//   bench_fixture --sizes         the table sizes, "COUNT LABEL" a line
//   bench_fixture COUNT FILE      the expanded table of COUNT records
//   bench_fixture --csv COUNT FILE  an import of COUNT rows (IDs 1 to
//                                 COUNT, at most 32,767), each giving its
//                                 ID's records new values
#include "RelinkCsv.h"
#include "RelinkFixture.h"

#include <fstream>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

using namespace quillmoor;
using namespace quillmoor::bench;

int main(int argc, char **argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--sizes") {
        for (const std::int32_t records : TableSizes)
            std::cout << records << ' ' << countLabel(records) << '\n';
        return EXIT_SUCCESS;
    }
    const bool csv = argc == 4 && std::string_view(argv[1]) == "--csv";
    if (csv) {
        --argc;
        ++argv;
    }
    std::int32_t records = 0;
    const std::string_view count = argc == 3 ? argv[1] : "";
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), records);
    if (argc != 3 || error != std::errc() || end != count.data() + count.size() || records <= 0) {
        std::cerr << "usage: bench_fixture --sizes | [--csv] COUNT FILE\n";
        return EXIT_FAILURE;
    }
    if (csv) {
        if (records > 32'767) {
            std::cerr << "bench_fixture: an import names no more than 32,767 IDs\n";
            return EXIT_FAILURE;
        }
        std::vector<RelinkRecord> rows(static_cast<std::size_t>(records));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].ID = std::int16_t(i + 1);
            rows[i].Pole = std::int16_t(i % 2);
            rows[i].FirstValue = std::int16_t(4'900 + i % 100); // new to most records
            rows[i].TwoValue = std::int16_t(i % 5'000);
            rows[i].ThreeValue = rows[i].FirstValue;
        }
        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file << writeRelinkCsv(rows);
        file.close();
        return file.fail() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    if (!writeBytes(argv[2], relinkFileBytes(records))) {
        std::cerr << "bench_fixture: cannot write the table of " << countLabel(records) << " records\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
