// What a message may show of a cell or a file name.
#include "VisibleText.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(VisibleText, EscapesWhatWouldNotShowAndKeepsTheRest)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII, tabs\tand\nlines", "plain ASCII, tabs\\x09and\\x0Alines"},
        {std::string("a\0b", 3), "a\\0b"},
        {"\x1B[2J\x7F", "\\x1B[2J\\x7F"},
        {"\xEF\xBB\xBFid", "\\uFEFFid"},
        {"zero\xE2\x80\x8Bwidth, \xE2\x80\xAEreversed", "zero\\u200Bwidth, \\u202Ereversed"},
        {"\xC2\x9B" "C1", "\\u009BC1"},
        {"\xC3\x89IRE, \xC4\x8C" "esko, \xE2\x82\xAC, \xF0\x9F\x8E\xB5", "\xC3\x89IRE, \xC4\x8C" "esko, \xE2\x82\xAC, \xF0\x9F\x8E\xB5"},
        {"cut \xC3", "cut \\xC3"},
        {"overlong \xC0\xAF, surrogate \xED\xA0\x80", "overlong \\xC0\\xAF, surrogate \\xED\\xA0\\x80"},
    };
    for (const auto &[text, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(visibleText(text), shown);
    }
}

} // namespace
} // namespace quillmoor
