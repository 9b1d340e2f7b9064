// How text written to a console on Windows is handed on as UTF-16.
#include "ConsoleOutput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quillmoor {
namespace {

// Each piece written, and what was handed on after it.
struct Step
{
    std::string written;
    bool flush;
    std::u16string handedOn;
};

TEST(Utf16StreamBuffer, HandsOnWholeLinesAndWholeCharacters)
{
    const std::vector<std::vector<Step>> cases = {
        {{"BAYERN M\xC3\x9CNCHEN\n", false, u"BAYERN M\u00DCNCHEN\n"}},
        // Nothing before a line ends or the stream is flushed.
        {{"quillmoor-cli: ", false, u""},
         {"\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87.bin: missing\nnext", false,
          u"quillmoor-cli: \u017B\u00F3\u0142\u0107.bin: missing\n"},
         {"", true, u"next"}},
        // A character cut by a flush waits for its last bytes.
        {{"\xC5", true, u""}, {"\xBB \xF0\x9F", true, u"\u017B "}, {"\x8E\x89\n", false, u"\U0001F389\n"}},
        // What is no UTF-8 shows as such, and the rest as it is.
        {{"a\xFF" "b \xC0\xAF \xED\xA0\x80 \xC3\n", false, u"a\uFFFDb \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\n"}},
    };
    for (const std::vector<Step> &steps : cases) {
        SCOPED_TRACE(steps.front().written);
        std::u16string handedOn;
        Utf16StreamBuffer buffer([&](const std::u16string &text) { handedOn += text; });
        std::ostream stream(&buffer);
        for (const Step &step : steps) {
            handedOn.clear();
            stream << step.written;
            if (step.flush)
                stream.flush();
            EXPECT_TRUE(handedOn == step.handedOn) << "after \"" << step.written << "\"";
        }
    }
}

TEST(Utf16StreamBuffer, TakesSingleCharactersAsWellAsPieces)
{
    std::u16string handedOn;
    Utf16StreamBuffer buffer([&](const std::u16string &text) { handedOn += text; });
    std::ostream stream(&buffer);
    for (const char c : std::string("\xC4\x8C" "esko\n"))
        stream.put(c);
    EXPECT_TRUE(handedOn == u"\u010Cesko\n");
}

} // namespace
} // namespace quillmoor
