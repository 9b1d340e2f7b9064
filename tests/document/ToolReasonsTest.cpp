// The compression tool's lines as the user reads them: each kind of failure
// in the editor's words, the system's reason quoted as it is, and what is
// not the tool's known words left alone.
#include "ToolReasons.h"

#include "ToolError.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(ToolReasons, EachLineOfTheToolIsSaidInTheEditorsWords)
{
    struct Case
    {
        const char *tool;
        const char *said;
    };
    const Case cases[] = {
        {"zlibtool: the input is neither a compressed container nor a zlib stream",
         "The input is neither a compressed relink table nor a zlib stream."},
        {"zlibtool: cannot write the output file: No space left on device",
         "The output file cannot be written. (No space left on device)"},
        {"zlibtool: the zlib stream ends early\r", "The zlib stream ends early."},
        {"zlibtool: the zlib stream ends early and more", "zlibtool: the zlib stream ends early and more"},
        {"zlibtool: a failure of a newer tool", "zlibtool: a failure of a newer tool"},
        {"Segmentation fault", "Segmentation fault"},
        {"zlibtool: not enough memory\nzlibtool: unexpected failure",
         "There was not enough memory.\nThe tool failed unexpectedly."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toolReasonText(QString::fromUtf8(c.tool)), QString::fromUtf8(c.said)) << c.tool;
}

TEST(ToolReasons, EveryKindHasTheEditorsOwnText)
{
    for (const zlibtool::ToolErrorText &kind : zlibtool::ToolErrorTexts) {
        if (kind.error == zlibtool::ToolError::None)
            continue;
        const QString tool = QString::fromUtf8(kind.text.data(), qsizetype(kind.text.size()));
        EXPECT_NE(toolFailureText(kind.error), tool);
        EXPECT_EQ(toolReasonText(QStringLiteral("zlibtool: ") + tool), toolFailureText(kind.error));
    }
}

} // namespace
} // namespace quillmoor
