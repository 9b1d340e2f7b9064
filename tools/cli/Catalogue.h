#pragma once

#include "Languages.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmoor::cli {

// The languages of the messages and of --help, the editor's own: the
// catalogue holds each text of them beside its English source. What goes to
// standard output (show's table, CSV, the counts of apply and set, diff) and
// the exit codes stay the same in every language, so that scripts keep
// working.
inline constexpr const auto &MessageLanguages = LanguageCodes;

// The language the settings of the environment ask for, in their order of
// precedence (LANGUAGE, a colon-separated list; then LC_ALL, LC_MESSAGES,
// LANG): the first one set decides, and one not in MessageLanguages is
// English. Portuguese of any country reads the Brazilian translation.
std::string chooseLanguage(std::initializer_list<std::string_view> settings);
// The same from this process's environment (on Windows, the user's UI
// language).
std::string environmentLanguage();

// The language the texts are given in from now on; English when `language`
// is none of MessageLanguages.
void setMessageLanguage(std::string_view language);

// `english` in the language set, or `english` itself when the catalogue
// has no translation of it (a reason put together from a file's contents).
std::string_view tr(std::string_view english);

// `pattern` with %1, %2... replaced by `arguments`.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Every text of the catalogue, English first, then each of
// MessageLanguages in order, for the test of its completeness.
struct CatalogueEntry
{
    std::string_view english;
    std::array<std::string_view, MessageLanguages.size()> translations;
};
const CatalogueEntry *catalogueBegin();
const CatalogueEntry *catalogueEnd();

} // namespace quillmoor::cli
