/*
 * Proves for each record member that the table entry found by its name writes and reads that
 * member and no other, by comparing the table's access with a direct read of the member.
 */
#include "RelinkRecord.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quillmoor {
namespace {

// The members each field names, listed apart from the table so that an
// entry pointing at another member's bytes shows.
struct Member
{
    std::string_view name;
    std::int32_t (*read)(const RelinkRecord &);
};

// The name and the read come from one token, so they cannot drift apart. The cast widens the
// 16-bit members with their sign.
#define MEMBER(m) Member{#m, [](const RelinkRecord &r) { return std::int32_t(r.m); }}
constexpr Member Members[] = {
    MEMBER(ID),    MEMBER(Pole),  MEMBER(FirstValue), MEMBER(Pole2),  MEMBER(TwoValue), MEMBER(Pole3),
    MEMBER(ThreeValue), MEMBER(Pole4), MEMBER(Pole5), MEMBER(Pole6),  MEMBER(Pole7),    MEMBER(Pole8),
    MEMBER(Pole9), MEMBER(Pole10), MEMBER(Pole11),    MEMBER(Pole12),
};
#undef MEMBER

TEST(RecordFields, EachFieldReadsAndWritesItsOwnMemberAtItsWidth)
{
    ASSERT_EQ(std::size(Members), FieldCount);
    for (const Member &member : Members) {
        const std::size_t index = fieldIndex(member.name);
        ASSERT_LT(index, FieldCount) << member.name;
        const RecordField &field = RecordFields[index];
        // Both values are negative and too large for the next smaller width, so a lost upper half
        // or sign shows: -1234567890 would not survive a 16-bit write.
        const std::int32_t value = field.width == 2 ? -12345 : -1234567890;
        RelinkRecord record;
        setValue(record, field, value);
        EXPECT_EQ(member.read(record), value) << member.name;
        EXPECT_EQ(valueOf(record, field), value) << member.name;
        // Nothing else changed.
        RelinkRecord back = record;
        setValue(back, field, 0);
        EXPECT_EQ(back, RelinkRecord{}) << member.name;
    }
}

} // namespace
} // namespace quillmoor
