// The table's accessors, edits and added records.
#include "Baza.h"
#include "RelinkBytes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// Loads a table of sample records from a file and checks it through its public calls: accessors
// that clamp their index, edits in place and records added from typed text. Expected values come
// from the same sample functions that made the file, so a test compares whole records and sees a
// change to a neighbouring field or record. Tests that skip load work on an empty table.
class Table : public ::testing::Test
{
protected:
    // An assertion here ends load but not the calling test, which goes on with the table as it is.
    void load(int records)
    {
        const auto path = dir / "t.unzlib";
        test::writeFile(path, test::relinkFile(test::sampleRecords(records)));
        ASSERT_TRUE(table.Wczytaj(path));
    }

    test::TempDir dir;
    // The new-ID box's text, for the adds.
    struct { std::u16string newId; } host;
    Baza table;
};

// Each accessor beside the field it must return.
struct Accessor
{
    const char *name;
    std::int64_t (*get)(const Baza &, std::int32_t);
    std::int64_t (*field)(const RelinkRecord &);
};

// Pairs an accessor with the field of the same name. The lambdas capture nothing and so become
// plain function pointers, and widening to 64 bits lets fields of different types share one
// signature.
#define ACCESSOR(F) \
    Accessor{#F, [](const Baza &b, std::int32_t i) -> std::int64_t { return b.Get_##F(i); }, \
             [](const RelinkRecord &r) -> std::int64_t { return r.F; }}

const Accessor Accessors[] = {
    ACCESSOR(ID), ACCESSOR(Pole), ACCESSOR(FirstValue), ACCESSOR(Pole2), ACCESSOR(TwoValue),
    ACCESSOR(Pole3), ACCESSOR(ThreeValue), ACCESSOR(Pole4), ACCESSOR(Pole5), ACCESSOR(Pole6),
    ACCESSOR(Pole7), ACCESSOR(Pole8), ACCESSOR(Pole9), ACCESSOR(Pole10), ACCESSOR(Pole11),
    ACCESSOR(Pole12),
};

#undef ACCESSOR

TEST_F(Table, AccessorsReadTheirFieldAndClampTheIndex)
{
    load(3);
    const auto records = test::sampleRecords(3);
    // Below 0 means the first record and above 2 the last: -5 reads record 0 and 7 reads record 2.
    // The 32-bit extremes would show an overflow in the clamping.
    struct { std::int32_t index; std::size_t record; } cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {-5, 0}, {7, 2}, {INT32_MIN, 0}, {INT32_MAX, 2}};
    for (const Accessor &accessor : Accessors) {
        for (const auto &c : cases)
            EXPECT_EQ(accessor.get(table, c.index), accessor.field(records[c.record]))
                << accessor.name << " at " << c.index;
    }
}

TEST_F(Table, AnEmptyTableAnswersZeroAndTakesNoEdit)
{
    host.newId = u"21";
    for (const Accessor &accessor : Accessors)
        EXPECT_EQ(accessor.get(table, 0), 0) << accessor.name;
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.Zmien_Dane(0, 1, 2, 3));
    // Even a valid ID such as 21 is refused while no table is loaded, and the count stays 0.
    EXPECT_EQ(table.Dodaj_Nowy(host.newId), 0);
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(Table, AnEditSetsThreeFieldsAndMirrorsFirstValue)
{
    load(3);
    // A copy, so that the edit cannot change what it is compared with.
    const RelinkRecord before = table.Records()[0];
    ASSERT_TRUE(table.Zmien_Dane(0, 1, 1510, 1620));

    RelinkRecord expected = before;
    expected.Pole = 1;
    expected.FirstValue = 1510;
    expected.TwoValue = 1620;
    expected.ThreeValue = 1510;
    EXPECT_EQ(table.Records()[0], expected);
    EXPECT_EQ(table.Records()[1], test::sampleRecord(2));

    // Edits clamp their index too: 9 reaches record 2, the last of three. The negative values are
    // kept, and -4 is mirrored into ThreeValue.
    ASSERT_TRUE(table.Zmien_Dane(9, -3, -4, -5));
    EXPECT_EQ(table.Get_Pole(2), -3);
    EXPECT_EQ(table.Get_ThreeValue(2), -4);
}

struct AddCase
{
    const char16_t *typed;
    std::int16_t expected; // 0: refused
};

// Table already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AddRecord : public Table, public ::testing::WithParamInterface<AddCase>
{};

TEST_P(AddRecord, ConvertsTheTypedIdOrRefusesIt)
{
    load(200);
    host.newId = GetParam().typed;
    const std::int16_t id = table.Dodaj_Nowy(host.newId);
    EXPECT_EQ(id, GetParam().expected);
    if (id == 0) {
        EXPECT_EQ(table.Count(), 200);
        return;
    }
    ASSERT_EQ(table.Count(), 201);
    // An added record holds its ID and otherwise default values, and goes to the end without
    // touching the record before it.
    RelinkRecord expected;
    expected.ID = id;
    EXPECT_EQ(table.Records().back(), expected);
    EXPECT_EQ(table.Records()[199], test::sampleRecord(200));
}

INSTANTIATE_TEST_SUITE_P(Typed, AddRecord, ::testing::Values(
    AddCase{u"21", 21}, AddCase{u"1", 1}, AddCase{u"32767", 32767}, AddCase{u" 42 ", 42},
    AddCase{u"+7", 7}, AddCase{u"2.5", 3}, AddCase{u"1.5", 1}, AddCase{u"0.5", 1},
    AddCase{u"3.49", 3}, AddCase{u"32767.5", 32767},
    AddCase{u"0", 0}, AddCase{u"-4", 0}, AddCase{u"0.4", 0}, AddCase{u"32768", 0},
    AddCase{u"99999", 0}, AddCase{u"abc", 0}, AddCase{u" ", 0}, AddCase{u"", 0},
    AddCase{u"1e3", 0}, AddCase{u"12a", 0}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST_F(Table, AnIdAlreadyInTheTableIsAddedAgain)
{
    // Sample IDs count from 1, so ID 21 is already at index 20; the two added ones follow at 25
    // and 26.
    load(25);
    host.newId = u"21";
    EXPECT_EQ(table.Dodaj_Nowy(host.newId), 21);
    EXPECT_EQ(table.Dodaj_Nowy(host.newId), 21);
    EXPECT_EQ(table.Count(), 27);
    EXPECT_EQ(table.Get_ID(20), 21);
    EXPECT_EQ(table.Get_ID(26), 21);
}

// And for Windows' devices, in any folder, to be told as such when opened;
// elsewhere their names are names like any other.
TEST_F(Table, FileExistsForFilesFoldersAndDevices)
{
    test::writeFile(dir / "f", "x");
    EXPECT_TRUE(table.File_Exists(dir / "f"));
    EXPECT_TRUE(table.File_Exists(dir.path()));
    EXPECT_FALSE(table.File_Exists(dir / "none"));
    EXPECT_FALSE(table.File_Exists({}));
#ifdef _WIN32
    const bool windows = true;
#else
    const bool windows = false;
#endif
    // The names vary in case, and one has an extension, as Windows still takes such a name for the
    // device.
    for (const char *device : {"NUL", "con", "Aux.csv"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(table.File_Exists(device), windows);
        EXPECT_EQ(table.File_Exists(dir / device), windows);
    }
}

} // namespace
} // namespace quillmoor
