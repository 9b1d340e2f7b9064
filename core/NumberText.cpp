#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace quillmoor {

namespace {

bool isBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

bool isDigit(char16_t ch)
{
    return ch >= u'0' && ch <= u'9';
}

} // namespace

std::optional<double> parseNumber(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    // Validate the whole shape first and copy it as ASCII; from_chars then
    // converts it exactly and independently of the user's locale.
    std::string ascii;
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char16_t ch = text[pos];
        if (isDigit(ch)) {
            digits = true;
        } else if (ch == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
        ascii.push_back(static_cast<char>(ch));
    }
    if (!digits)
        return std::nullopt;
    if (ascii.front() == '.')
        ascii.insert(ascii.begin(), '0');

    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return negative ? -value : value;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // std::round takes halves away from zero; a half instead goes to the
    // even neighbour, whatever the floating-point rounding mode is.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::optional<std::int16_t> plainTextToInt16(std::u16string_view text)
{
    const std::size_t digitsFrom = !text.empty() && text.front() == u'-' ? 1 : 0;
    if (text.size() <= digitsFrom || !std::all_of(text.begin() + std::ptrdiff_t(digitsFrom), text.end(), isDigit))
        return std::nullopt;
    // A whole number and nothing around it: the rule gives its value as it is.
    return textToInt16(text);
}

std::optional<std::int16_t> roundToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min()
        || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> textToInt16(std::u16string_view text)
{
    const auto value = parseNumber(text);
    return value ? roundToInt16(*value) : std::nullopt;
}

std::u16string int16ToText(std::int16_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace quillmoor
