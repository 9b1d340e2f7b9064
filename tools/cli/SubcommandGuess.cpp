/*
 * Turns a mistyped command word into an error message with a suggestion, or with the list of
 * commands. unknownCommand picks the word out of the arguments and asks nearestSubcommand for a
 * guess, which measures the word by edit distance against each name and falls back on an
 * unambiguous beginning. An empty result means there is nothing to report or to suggest.
 */
#include "SubcommandGuess.h"

#include "Catalogue.h"
#include "VisibleText.h"

#include <algorithm>

namespace quillmoor::cli {

namespace {

constexpr std::size_t MostSlips = 2;

// Edits (a letter changed, dropped, added, or two neighbours swapped) that
// turn `a` into `b`.
std::size_t slips(std::string_view a, std::string_view b)
{
    // d[i][j] is the cost of turning the first i letters of `a` into the first j of `b`, so the
    // first row and column are pure additions and drops.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two crossed neighbours cost one slip instead of two changes: "shwo" is 1 away from
            // "show".
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

std::string joinedNames(const std::vector<std::string> &names)
{
    if (names.size() < 2)
        return names.empty() ? std::string() : names.front();
    std::string text;
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    return format(translate("quillmoor-cli", "%1 and %2"), {text, names.back()});
}

} // namespace

std::optional<std::string> nearestSubcommand(std::string_view word, const std::vector<std::string> &names)
{
    std::optional<std::string> nearest;
    std::size_t best = MostSlips + 1;
    std::size_t starting = 0;
    std::optional<std::string> started;
    for (const std::string &name : names) {
        if (!word.empty() && name.starts_with(word)) {
            ++starting;
            started = name;
        }
        const std::size_t count = slips(word, name);
        // The strict comparison keeps the earlier name on a tie; a count that reaches the name's
        // length could mean that no letter of it matched.
        if (count < best && count < name.size()) {
            best = count;
            nearest = name;
        }
    }
    if (nearest)
        return nearest;
    // Serves beginnings beyond the slip limit: "exp" is 3 slips from "export", but is taken if no
    // other name starts with it.
    return starting == 1 ? started : std::nullopt;
}

std::optional<std::string> unknownCommand(const std::vector<std::string> &arguments,
                                          const std::vector<std::string> &names)
{
    const auto first = std::find_if(arguments.begin(), arguments.end(),
                                    [](const std::string &argument) { return !argument.starts_with('-'); });
    if (first == arguments.end() || std::find(names.begin(), names.end(), *first) != names.end())
        return std::nullopt;
    const std::string shown = visibleText(*first);
    if (const auto guess = nearestSubcommand(*first, names))
        return format(translate("quillmoor-cli", "unknown command \"%1\"; did you mean \"%2\"?"), {shown, *guess});
    return format(translate("quillmoor-cli", "unknown command \"%1\"; the commands are %2"), {shown, joinedNames(names)});
}

} // namespace quillmoor::cli
