// Tables decoded from memory refuse exactly what a load from a file refuses.
#include "Baza.h"
#include "RelinkBytes.h"
#include "RelinkCodec.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string &text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Header fields are four bytes each, so field 8 lies at bytes 32 to 35. The replacement is just as
// long, which keeps the file's size and leaves its records where they were.
std::string withHeaderField(std::string file, int field, std::int32_t value)
{
    std::string bytes;
    test::putLE(bytes, static_cast<std::uint32_t>(value), 4);
    return file.replace(std::size_t(field) * 4, 4, bytes);
}

TEST(RelinkBytesDecode, AgreesWithTheFileLoadOnEveryCase)
{
    const std::string good = test::relinkFile(test::sampleRecords(3));
    std::vector<std::pair<std::string, std::string>> cases = {
        {"whole", good},
        {"bytes after the records", good + "tail"},
        {"empty", ""},
        {"shorter than a header", good.substr(0, 20)},
        {"ends before its last record", good.substr(0, good.size() - 1)},
        {"data size of no whole record", withHeaderField(good, 3, 24)},
        {"data size 120 gives 2", withHeaderField(good, 3, 120)},
        {"record count disagrees", withHeaderField(good, 8, 9)},
    };
    // Each of the nine fields is spoiled on its own; the value put in differs from the good one,
    // which for field 4 is -16.
    for (int field = 0; field < 9; ++field)
        cases.emplace_back("header field " + std::to_string(field), withHeaderField(good, field, field == 4 ? 0 : -1));

    test::TempDir dir;
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto path = dir.path() / "t.unzlib";
        test::writeFile(path, bytes);
        Baza table;
        table.Wczytaj(path);

        // The records are compared after a refusal too: a decode that stops halfway may leave none
        // behind that the table does not hold.
        std::vector<RelinkRecord> records;
        EXPECT_EQ(decodeRelinkTable(bytesOf(bytes), records), table.LastLoadError());
        EXPECT_EQ(records, table.Records());
    }
}

TEST(RelinkBytesEncode, WritesWhatTheTableSaves)
{
    // The expected bytes are built by the test helpers, not by the encoder or by a saved table.
    const auto records = test::sampleRecords(4);
    EXPECT_EQ(encodeRelinkTable(records), bytesOf(test::relinkFile(records)));
}

} // namespace
} // namespace quillmoor
