/*
 * Feeds captions to AccessKeyOf and compares the key it returns: in "&&&X" the first two
 * ampersands pair up and the third marks x, while a lone trailing ampersand gives an empty string.
 */
#include "AccessKey.h"

#include <gtest/gtest.h>

#include <array>

using quillmoor::AccessKeyOf;

TEST(AccessKey, FollowsTheAmpersandRules)
{
    struct Case
    {
        const char *caption;
        const char *key;
    };
    constexpr std::array<Case, 12> cases{{
        {"&Save", "s"},
        {"Save&", ""},
        {"&", ""},
        {"S", ""},
        {"", ""},
        {"A&&B", ""},
        {"A&&B&K", "k"},
        {"&&&X", "x"},
        {"A&&&&B", ""},
        {"A&&B&", ""},
        {"ADD NEW ID", ""},
        {"Save &As", "a"},
    }};
    for (const Case &c : cases)
        EXPECT_EQ(AccessKeyOf(QString::fromUtf8(c.caption)), QString::fromUtf8(c.key)) << c.caption;
}
