#include "UsageErrors.h"

#include "Catalogue.h"

#include <array>
#include <regex>

namespace quillmoor::cli {

namespace {

// The parser's sentences (CLI11 2.x), each with the translated text that
// takes its place; %1, %2 are the parts the expression captures.
struct Sentence
{
    const char *expression;
    std::string_view text;
};

// In order: a sentence that ends in a validator's own (translated) words is
// tried last.
constexpr std::array<Sentence, 12> Sentences{{
    {"The following argument was not expected: (.*)",
     QT_TRANSLATE_NOOP("quillmoor-cli", "an argument was not expected: %1")},
    {"The following arguments were not expected: (.*)",
     QT_TRANSLATE_NOOP("quillmoor-cli", "arguments were not expected: %1")},
    {"A subcommand is required", QT_TRANSLATE_NOOP("quillmoor-cli", "a command is required")},
    {"(.+) is required", QT_TRANSLATE_NOOP("quillmoor-cli", "%1 is required")},
    {"(.+) excludes (.+)", QT_TRANSLATE_NOOP("quillmoor-cli", "%1 cannot be given together with %2")},
    {"(.+) requires (.+)", QT_TRANSLATE_NOOP("quillmoor-cli", "%1 needs %2 too")},
    {"(.+): [0-9]+ required .* missing", QT_TRANSLATE_NOOP("quillmoor-cli", "%1 needs a value")},
    {"Expected (?:exactly|at least) [0-9]+ arguments? to (.+), got [0-9]+",
     QT_TRANSLATE_NOOP("quillmoor-cli", "%1 was given the wrong number of values")},
    {"(.+): At (?:least|Most) [0-9]+ required but received [0-9]+",
     QT_TRANSLATE_NOOP("quillmoor-cli", "%1 was given the wrong number of values")},
    {"(.+): too many inputs for a flag", QT_TRANSLATE_NOOP("quillmoor-cli", "%1 takes no value")},
    {"Could not convert: (.+) = (.*)", QT_TRANSLATE_NOOP("quillmoor-cli", "%1 cannot take the value %2")},
    {"The value (.*) is not an allowed value for (.+)",
     QT_TRANSLATE_NOOP("quillmoor-cli", "%2 cannot take the value %1")},
}};

} // namespace

std::string usageErrorText(std::string_view message)
{
    const std::string text(message);
    std::smatch match;
    for (const Sentence &sentence : Sentences) {
        if (!std::regex_match(text, match, std::regex(sentence.expression)))
            continue;
        const std::string first = match.size() > 1 ? match[1].str() : std::string();
        const std::string second = match.size() > 2 ? match[2].str() : std::string();
        return format(translate("quillmoor-cli", sentence.text), {first, second});
    }
    // A validator's refusal: the option's name, then the validator's words,
    // which are the companion's own.
    return text;
}

} // namespace quillmoor::cli
