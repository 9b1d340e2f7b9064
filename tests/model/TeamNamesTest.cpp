// The sort places of the built-in team names.
#include "TeamNames.h"

#include <QCollator>

#include <gtest/gtest.h>

#include <vector>

using namespace quillmoor;

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// In the order of the user's language (the system's collation, whatever
// its rule for blanks and punctuation), in any letter case.
TEST(TeamNames, PlacesCompareAsTheNamesDoInAnyLetterCase)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Every named ID, and IDs without names, one of them negative.
    std::vector<std::int16_t> ids{4000, -32768};
    TeamNames::forEach([&ids](std::int16_t id, const QString &) { ids.push_back(id); });
    ASSERT_GT(ids.size(), 100u);
    EXPECT_EQ(TeamNames::orderOf(4000), 0);
    EXPECT_EQ(TeamNames::orderOf(-32768), 0);
    for (const std::int16_t a : ids) {
        for (const std::int16_t b : ids) {
            const int names = collator.compare(TeamNames::textFor(a), TeamNames::textFor(b));
            if (sign(TeamNames::orderOf(a) - TeamNames::orderOf(b)) != sign(names)) {
                ADD_FAILURE() << "IDs " << a << " and " << b << ": " << TeamNames::textFor(a).toStdString()
                              << " / " << TeamNames::textFor(b).toStdString();
                return;
            }
        }
    }
}

} // namespace
