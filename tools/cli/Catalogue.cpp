/*
 * Picks the language of the messages and looks their texts up in a catalogue keyed by the English
 * source. The language is chosen from the environment, then set, and kept as one index shared by
 * the whole process; until it is set, messages are English. Lookups turn that index into a
 * catalogue column, and a source without an entry is returned as it is. Texts with a count choose
 * a plural form first, and numbered places are filled in by a separate step.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillmoor::cli {

namespace {

std::size_t &languageIndex()
{
    // One past the last language stands for English, which column() turns into column 0.
    static std::size_t index = MessageLanguages.size();
    return index;
}

std::string lower(std::string_view text)
{
    std::string result(text);
    // Only A to Z change, whatever the locale; other bytes pass through as they are.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return result;
}

// The shipped language a language part ("de", "pt") reads; empty for none.
std::string_view shippedOf(const std::string &language)
{
    // Portuguese of any country reads the Brazilian translation.
    if (language == "pt")
        return "pt_BR";
    const auto found = std::find(MessageLanguages.begin(), MessageLanguages.end(), language);
    return found == MessageLanguages.end() ? std::string_view() : *found;
}

} // namespace

// The first setting that is not empty decides alone. With "", "pt_PT.UTF-8" and "fr", the first is
// skipped, the second gives "pt_BR", and "fr" is not read.
std::string chooseLanguage(std::initializer_list<std::string_view> settings)
{
    for (const std::string_view setting : settings) {
        if (setting.empty())
            continue;
        // A list such as LANGUAGE's: the first shipped one, unless English
        // comes before it.
        std::string_view rest = setting;
        while (!rest.empty()) {
            const std::string_view name = rest.substr(0, rest.find(':'));
            // A name shorter than the rest was ended by a colon, which is skipped too; otherwise
            // this was the last name and the loop ends.
            rest = name.size() < rest.size() ? rest.substr(name.size() + 1) : std::string_view();
            // "de_AT.UTF-8@euro" and "de-AT" as "de".
            const std::string language = lower(name.substr(0, name.find_first_of("_-.@")));
            if (language == "en" || language == "c" || language == "posix")
                return "en";
            if (const std::string_view shipped = shippedOf(language); !shipped.empty())
                return std::string(shipped);
        }
        // A setting that names no shipped language means English, not a look at the next setting.
        return "en";
    }
    return "en";
}

std::string environmentLanguage()
{
#ifdef _WIN32
    // Only the primary language counts, so each country's variant finds the same entry.
    const auto primary = PRIMARYLANGID(GetUserDefaultUILanguage());
    for (const Language &language : Languages) {
        if (language.windowsId == primary)
            return std::string(language.code);
    }
    return "en";
#else
    const auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        // An unset variable reads as empty, which chooseLanguage() skips; a view cannot be made
        // from null.
        return std::string_view(value ? value : "");
    };
    return chooseLanguage({variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")});
#endif
}

void setMessageLanguage(std::string_view language)
{
    // A language not in the list gives the list's size, and so English.
    languageIndex() = std::size_t(std::find(MessageLanguages.begin(), MessageLanguages.end(), language)
                                  - MessageLanguages.begin());
}

namespace {

const CatalogueEntry *entryOf(std::string_view source)
{
    for (const CatalogueEntry *entry = catalogueBegin(); entry != catalogueEnd(); ++entry) {
        if (entry->source == source)
            return entry;
    }
    return nullptr;
}

// English's column of the catalogue is 0, each language's its place in
// MessageLanguages plus one.
std::size_t column()
{
    return languageIndex() < MessageLanguages.size() ? languageIndex() + 1 : 0;
}

} // namespace

std::string_view messageLanguage()
{
    return column() == 0 ? std::string_view("en") : MessageLanguages[column() - 1];
}

std::string translate(const char *, std::string_view source)
{
    return std::string(tr(source));
}

std::string translate(const char *, std::string_view source, const char *, long long count)
{
    const CatalogueEntry *entry = entryOf(source);
    std::string_view pattern = source;
    if (entry && entry->numerus) {
        const auto &forms = entry->forms[column()];
        const std::size_t form = pluralForm(messageLanguage(), count);
        // A form that is absent or empty falls back to the first one, so a gap in a translation
        // does not give an empty message.
        pattern = form < forms.size() && !forms[form].empty() ? forms[form] : forms[0];
    }
    std::string result;
    const std::string number = std::to_string(count);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
            result += number;
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

std::string_view tr(std::string_view source)
{
    const CatalogueEntry *entry = entryOf(source);
    // An entry with plural forms needs a count, so here its source comes back unchanged. The view
    // may point into `source`, which must then outlive it.
    return entry && !entry->numerus ? entry->forms[column()][0] : source;
}

std::size_t pluralForm(std::string_view language, long long count)
{
    const long long n = count < 0 ? -count : count;
    // French and Brazilian Portuguese say 0 in the singular; Polish has
    // one, few (2-4, 22-24 ...) and many.
    if (language == "fr" || language == "pt_BR")
        return n <= 1 ? 0 : 1;
    if (language == "pl") {
        if (n == 1)
            return 0;
        const long long tens = n % 100;
        // 22 ends in 2 and is not in the teens, so it takes form 1; 12 ends in 2 as well but takes
        // form 2.
        return n % 10 >= 2 && n % 10 <= 4 && (tens < 10 || tens >= 20) ? 1 : 2;
    }
    return n == 1 ? 0 : 1;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t argument = std::size_t(next - '1');
        // A place without an argument stays as written. Inserted text is not searched again: "%1
        // of %2" with "%2" and "b" gives "%2 of b".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            result += *(arguments.begin() + argument);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace quillmoor::cli
