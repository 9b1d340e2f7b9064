#pragma once

#include "Languages.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmoor::cli {

// The languages of the messages and of --help, the editor's own, from the
// same translation files (see translate() below). What goes to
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
// The language set: one of MessageLanguages, or "en".
std::string_view messageLanguage();

// The companion's texts are kept in the program's translation files
// (translations/quillmoor_<code>.ts), in their own context, where lupdate
// finds them by Qt's markers: translate("quillmoor-cli", "...") at the place
// of use, and QT_TRANSLATE_NOOP("quillmoor-cli", "...") for a text that is
// named before it is used. The build makes the catalogue below of them
// (cmake/ts-catalogue.py), so that the companion reads no .qm file and needs
// no Qt. Qt's own definition of the marker is the same, so that either may
// come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

// `source` in the language set, as QCoreApplication::translate gives it:
// the source itself where the catalogue has no translation of it (a reason
// put together from a file's contents). `context` is always the
// companion's, "quillmoor-cli"; it is written out for lupdate.
std::string translate(const char *context, std::string_view source);
// A text that says `count` (QT_TRANSLATE_N_NOOP's), in the form the
// language gives `count`, with %n replaced by it.
std::string translate(const char *context, std::string_view source, const char *disambiguation, long long count);

// The same for a text that is not written at the place of use, as one of
// the reasons core gives.
std::string_view tr(std::string_view source);

// `pattern` with %1, %2... replaced by `arguments`.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Which of a language's forms says `count`: Qt's plural rules for each of
// MessageLanguages, English's for any other.
std::size_t pluralForm(std::string_view language, long long count);

// Every text of the catalogue: its source, and its forms in English (the
// source, or the forms quillmoor_en.ts gives a text that says a count), then
// in each of MessageLanguages in order.
inline constexpr std::size_t MaxPluralForms = 3;
struct CatalogueEntry
{
    std::string_view source;
    bool numerus;
    std::array<std::array<std::string_view, MaxPluralForms>, MessageLanguages.size() + 1> forms;
};
const CatalogueEntry *catalogueBegin();
const CatalogueEntry *catalogueEnd();

} // namespace quillmoor::cli
