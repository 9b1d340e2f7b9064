// Loading and saving the expanded relink file.
#include "Baza.h"
#include "RelinkBytes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using test::HeaderFields;
using test::TempDir;

// Gives each test a directory of its own, since GoogleTest makes a new fixture object for each
// test. Files of the same name in two tests therefore do not meet.
class RelinkFile : public ::testing::Test
{
protected:
    // Returns the full path, so that a file can be written and loaded in one expression.
    std::filesystem::path write(std::string_view name, std::string_view bytes)
    {
        const auto path = dir / name;
        test::writeFile(path, bytes);
        return path;
    }

    // A table whose every accessor and edit shows it holds nothing.
    static void expectEmpty(Baza &table)
    {
        // With no records even index 0 is out of range: the getters answer 0 and the edit answers
        // false.
        EXPECT_EQ(table.Count(), 0);
        EXPECT_EQ(table.Get_ID(0), 0);
        EXPECT_EQ(table.Get_Pole12(0), 0);
        EXPECT_FALSE(table.Zmien_Dane(0, 1, 2, 3));
    }

    TempDir dir;
};

TEST_F(RelinkFile, LoadsEveryFieldAndSavesTheSameBytes)
{
    const auto records = test::sampleRecords(5);
    const std::string original = test::relinkFile(records);
    const auto path = write("table.unzlib", original);

    Baza table;
    ASSERT_TRUE(table.Wczytaj(path));
    EXPECT_EQ(table.LastLoadError(), LoadError::None);
    EXPECT_EQ(table.Records(), records);
    EXPECT_EQ(table.Path(), path);

    ASSERT_TRUE(table.Zapisz(dir / "copy.unzlib"));
    EXPECT_EQ(test::readFile(dir / "copy.unzlib"), original);

    // An empty path writes back to the file last loaded.
    write("table.unzlib", "stale");
    // Saving the copy did not change the path the table remembers: this write goes to
    // table.unzlib, and the stale bytes put there show that it took place.
    ASSERT_TRUE(table.Zapisz({}));
    EXPECT_EQ(test::readFile(path), original);
}

// One header with one or two wrong fields and the error it must give. The fields not named keep
// the values of a good file of two records.
struct HeaderCase
{
    const char *what;
    int field;          // index into HeaderFields::values, -1 for none
    std::int32_t value;
    int secondField;    // a second wrong field, to show which test runs first
    std::int32_t secondValue;
    LoadError expected;
};

class HeaderTests : public RelinkFile, public ::testing::WithParamInterface<HeaderCase>
{};

TEST_P(HeaderTests, RefuseAndLeaveTheTableEmptyAndLoaded)
{
    const HeaderCase &c = GetParam();
    HeaderFields fields;
    // A good header declares 48 bytes for each record and 4 more, here 100. The case's values are
    // put in afterwards and may replace this one or the count.
    fields.values[3] = 48 * 2 + 4;
    fields.values[8] = 2;
    if (c.field >= 0)
        fields.values[c.field] = c.value;
    if (c.secondField >= 0)
        fields.values[c.secondField] = c.secondValue;
    std::string bytes = test::headerBytes(fields);
    bytes += test::recordBytes(test::sampleRecord(1)) + test::recordBytes(test::sampleRecord(2));

    Baza table;
    // Three records are loaded first, so that an empty table afterwards shows the refusal cleared
    // it and not that it was empty all along.
    ASSERT_TRUE(table.Wczytaj(write("good.unzlib", test::relinkFile(test::sampleRecords(3)))));
    EXPECT_FALSE(table.Wczytaj(write("bad.unzlib", bytes))) << c.what;
    EXPECT_EQ(table.LastLoadError(), c.expected) << c.what;
    expectEmpty(table);
    EXPECT_FALSE(table.Zapisz({}));
    EXPECT_EQ(test::readFile(dir / "bad.unzlib"), bytes) << "a refused save writes nothing";
}

// The cases with two wrong fields fix the order of the checks. It is not the order in the file:
// field 8, the record count, is checked before field 3, the data size. A data size of 0 or less is
// refused as such, while 1, 4 and 24 are positive but round to no record. The names hold blanks
// and colons, which GoogleTest does not take, so they go through testName.
INSTANTIATE_TEST_SUITE_P(Header, HeaderTests, ::testing::Values(
    HeaderCase{"SignatureA", 0, 2, -1, 0, LoadError::BadSignatureA},
    HeaderCase{"SignatureB", 1, 9, -1, 0, LoadError::BadSignatureB},
    HeaderCase{"DataOffset", 2, 36, -1, 0, LoadError::BadDataOffset},
    HeaderCase{"SignatureC", 4, 16, -1, 0, LoadError::BadSignatureC},
    HeaderCase{"ReservedA", 5, 1, -1, 0, LoadError::BadReservedA},
    HeaderCase{"ReservedB", 6, -1, -1, 0, LoadError::BadReservedB},
    HeaderCase{"ReservedC", 7, 0x100, -1, 0, LoadError::BadReservedC},
    HeaderCase{"RecordCount zero", 8, 0, -1, 0, LoadError::BadRecordCount},
    HeaderCase{"RecordCount negative", 8, -2, -1, 0, LoadError::BadRecordCount},
    HeaderCase{"DataSize zero", 3, 0, -1, 0, LoadError::BadDataSize},
    HeaderCase{"DataSize negative", 3, -100, -1, 0, LoadError::BadDataSize},
    HeaderCase{"SignatureA before SignatureC", 4, 0, 0, 0, LoadError::BadSignatureA},
    HeaderCase{"SignatureC before ReservedA", 5, 7, 4, 0, LoadError::BadSignatureC},
    HeaderCase{"RecordCount before DataSize", 3, 0, 8, 0, LoadError::BadRecordCount},
    HeaderCase{"DataSize 4: no record", 3, 4, -1, 0, LoadError::NoRecords},
    HeaderCase{"DataSize 24: half a record rounds to 0", 3, 24, -1, 0, LoadError::NoRecords},
    HeaderCase{"DataSize 1", 3, 1, -1, 0, LoadError::NoRecords}),
    [](const auto &info) { return test::testName(info.param.what); });

struct CountCase
{
    // The count comes from this value alone, divided by 48 and rounded to the nearest whole
    // number, a half going to the even one.
    std::int32_t dataSize;
    std::int32_t recordCount;
    std::int32_t expected;
};

class RecordCountFromDataSize : public RelinkFile,
                                public ::testing::WithParamInterface<CountCase>
{};

// 72 / 48 is 1.5 and gives 2, and 120 / 48 is 2.5 and gives 2 as well; rounding halves up would
// give 3. 25 / 48 is just over a half and gives 1. The header's own record count may be 99 or 1000
// without effect, as long as it is positive.
TEST_P(RecordCountFromDataSize, RoundsHalfToEvenAndIgnoresRecordCount)
{
    const CountCase &c = GetParam();
    HeaderFields fields;
    fields.values[3] = c.dataSize;
    fields.values[8] = c.recordCount;
    std::string bytes = test::headerBytes(fields);
    // Four records are enough for the largest count expected, so no case fails for want of bytes.
    for (const RelinkRecord &record : test::sampleRecords(4))
        bytes += test::recordBytes(record);

    Baza table;
    ASSERT_TRUE(table.Wczytaj(write("t.unzlib", bytes)));
    EXPECT_EQ(table.Count(), c.expected);
    // The sample IDs run 1, 2, 3, 4, so the last record's ID equals the count.
    EXPECT_EQ(table.Get_ID(c.expected - 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(DataSize, RecordCountFromDataSize, ::testing::Values(
    CountCase{52, 1, 1}, CountCase{25, 1, 1}, CountCase{72, 1, 2}, CountCase{120, 1, 2},
    CountCase{148, 1, 3}, CountCase{168, 99, 4}, CountCase{100, 1000, 2}),
    [](const auto &info) { return "DataSize" + std::to_string(info.param.dataSize); });

// The 29 extra bytes are not kept: saving to the same path leaves the file without them.
TEST_F(RelinkFile, IgnoresBytesAfterTheLastRecordAndSavesTheExactSize)
{
    const auto records = test::sampleRecords(3);
    const std::string exact = test::relinkFile(records);
    Baza table;
    ASSERT_TRUE(table.Wczytaj(write("t.unzlib", exact + std::string(29, '\x5A'))));
    EXPECT_EQ(table.Records(), records);
    ASSERT_TRUE(table.Zapisz({}));
    EXPECT_EQ(test::readFile(dir / "t.unzlib"), exact);
}

TEST_F(RelinkFile, RefusesAFileThatEndsBeforeItsDeclaredRecords)
{
    std::string bytes = test::relinkFile(test::sampleRecords(3));
    // The whole file has 36 + 3 * 48 = 180 bytes. The cuts leave 179, then 132, which is exactly
    // two whole records, then the bare header, then four bytes of the first record. Whole records
    // before the cut do not count: the table ends empty in each case.
    for (std::size_t cut : {bytes.size() - 1, bytes.size() - 48, std::size_t(36), std::size_t(40)}) {
        Baza table;
        ASSERT_TRUE(table.Wczytaj(write("good.unzlib", test::relinkFile(test::sampleRecords(2)))));
        EXPECT_FALSE(table.Wczytaj(write("short.unzlib", bytes.substr(0, cut)))) << cut;
        EXPECT_EQ(table.LastLoadError(), LoadError::Truncated) << cut;
        expectEmpty(table);
        EXPECT_FALSE(table.Zapisz({})) << "no partly read table is ever written";
    }
}

TEST_F(RelinkFile, RefusesFilesShorterThanAHeader)
{
    Baza table;
    EXPECT_FALSE(table.Wczytaj(write("empty.unzlib", "")));
    EXPECT_EQ(table.LastLoadError(), LoadError::BadSignatureA);
    // Twenty bytes are the first five header fields, whole and correct. Which error the missing
    // rest gives is left open; only a refusal is required.
    const std::string header = test::relinkFile(test::sampleRecords(1)).substr(0, 20);
    EXPECT_FALSE(table.Wczytaj(write("cut.unzlib", header)));
    EXPECT_NE(table.LastLoadError(), LoadError::None);
    expectEmpty(table);
}

// Unlike a refused file, a missing one does not clear the table: the three records stay while the
// path already names the missing file.
TEST_F(RelinkFile, NothingAtThePathKeepsTheEarlierTableButTakesThePath)
{
    Baza table;
    ASSERT_TRUE(table.Wczytaj(write("t.unzlib", test::relinkFile(test::sampleRecords(3)))));
    const auto missing = dir / "missing.unzlib";
    EXPECT_FALSE(table.Wczytaj(missing));
    EXPECT_EQ(table.LastLoadError(), LoadError::NotFound);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Path(), missing);
}

TEST_F(RelinkFile, AFolderAtThePathExistsButDoesNotLoadOrSave)
{
    std::filesystem::create_directory(dir / "folder");
    Baza table;
    ASSERT_TRUE(table.Wczytaj(write("t.unzlib", test::relinkFile(test::sampleRecords(3)))));
    EXPECT_TRUE(table.File_Exists(dir / "folder"));
    EXPECT_FALSE(table.Wczytaj(dir / "folder"));
    EXPECT_EQ(table.LastLoadError(), LoadError::CannotOpen);
    expectEmpty(table);

    // A second table is needed because the first is empty by now and would refuse to save for that
    // reason alone.
    Baza other;
    ASSERT_TRUE(other.Wczytaj(dir / "t.unzlib"));
    EXPECT_FALSE(other.Zapisz(dir / "folder"));
}

// A table that was never loaded refuses even with a path given, and it must do so before it
// creates the file.
TEST_F(RelinkFile, SaveNeedsALoadedTableWithRecords)
{
    Baza table;
    EXPECT_FALSE(table.Zapisz(dir / "never.unzlib"));
    EXPECT_FALSE(std::filesystem::exists(dir / "never.unzlib"));
}

TEST_F(RelinkFile, SaveReplacesALongerFileWhole)
{
    Baza table;
    ASSERT_TRUE(table.Wczytaj(write("t.unzlib", test::relinkFile(test::sampleRecords(1)))));
    write("long.unzlib", std::string(5000, 'x'));
    ASSERT_TRUE(table.Zapisz(dir / "long.unzlib"));
    // One header and one record, 84 bytes: nothing of the 5000 older bytes may remain behind them.
    EXPECT_EQ(std::filesystem::file_size(dir / "long.unzlib"), 36u + 48u);
}

// New records go to the end in the order they were added, 300 before 7, and are zero but for their
// ID. The header must follow: four records make a data size of 4 * 48 + 4 = 196 and a count of 4.
TEST_F(RelinkFile, AddedRecordsAreWrittenAfterTheReadOnesInOrder)
{
    Baza table;
    const auto records = test::sampleRecords(2);
    ASSERT_TRUE(table.Wczytaj(write("t.unzlib", test::relinkFile(records))));
    ASSERT_EQ(table.Dodaj_Nowy(u"300"), 300);
    ASSERT_EQ(table.Dodaj_Nowy(u"7"), 7);
    ASSERT_TRUE(table.Zapisz({}));

    RelinkRecord added300, added7;
    added300.ID = 300;
    added7.ID = 7;
    EXPECT_EQ(test::readFile(dir / "t.unzlib"),
              test::relinkFile({records[0], records[1], added300, added7}));
}

} // namespace
} // namespace quillmoor
