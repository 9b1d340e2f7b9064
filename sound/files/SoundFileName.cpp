/*
 * Converts between sound numbers and file names. Parsing matches prefix and suffix in any letter
 * case, then reads what lies between as a strict decimal; building a name yields the lower-case
 * form.
 */
#include "SoundFileName.h"

#include <string_view>

namespace quillmoor::sound {

namespace {

constexpr std::string_view Prefix = "unnamed_";
constexpr std::string_view Suffix = ".adx";

// Works on the system's own characters (wide on Windows), so that no name
// needs converting, which could fail; only ASCII letters can match.
template <class Char>
bool equalsIgnoringCase(std::basic_string_view<Char> text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        Char ch = text[i];
        if (ch >= Char('A') && ch <= Char('Z'))
            ch = Char(ch - Char('A') + Char('a'));
        if (ch != Char(static_cast<unsigned char>(lower[i])))
            return false;
    }
    return true;
}

} // namespace

std::optional<int> soundNumberOf(const std::filesystem::path &fileName)
{
    using Char = std::filesystem::path::value_type;
    const std::basic_string_view<Char> name = fileName.native();
    // Demands at least one digit and keeps prefix and suffix from overlapping: "unnamed_.adx" has
    // exactly 12 characters and is refused.
    if (name.size() <= Prefix.size() + Suffix.size())
        return std::nullopt;
    if (!equalsIgnoringCase(name.substr(0, Prefix.size()), Prefix)
        || !equalsIgnoringCase(name.substr(name.size() - Suffix.size()), Suffix))
        return std::nullopt;
    const auto digits = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    // Five digits reach 99999 at most, so the sum below cannot overflow before the range check.
    // "0" passes, "007" does not.
    if (digits.size() > 5 || (digits.size() > 1 && digits.front() == Char('0')))
        return std::nullopt;
    int number = 0;
    for (Char ch : digits) {
        if (ch < Char('0') || ch > Char('9'))
            return std::nullopt;
        number = number * 10 + int(ch - Char('0'));
    }
    if (number > LargestSoundNumber)
        return std::nullopt;
    return number;
}

// Does not check the range: a negative number gives a name that soundNumberOf refuses.
std::string soundFileName(int number)
{
    return std::string(Prefix) + std::to_string(number) + std::string(Suffix);
}

} // namespace quillmoor::sound
