#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

// The one rule by which text typed by the user becomes a number.
//
// A number is: optional blanks, an optional sign, digits with at most one
// decimal point (at least one digit in all), optional blanks. Nothing else
// counts: no exponent, no thousands separator, no hex.

// The value of `text`; nullopt when it is not a number.
std::optional<double> parseNumber(std::u16string_view text);

// `value` rounded to the nearest whole number, a half going to the even
// neighbour (2.5 gives 2, 3.5 gives 4, -0.5 gives 0); NaN and infinities
// are returned as they are.
double roundHalfEven(double value);

// `value` rounded to the nearest whole number, a half going to the even
// neighbour; nullopt when the result lies outside the 16-bit signed range.
std::optional<std::int16_t> roundToInt16(double value);

// parseNumber then roundToInt16; nullopt when either refuses.
std::optional<std::int16_t> textToInt16(std::u16string_view text);

// The same rule held to plain whole numbers, as the value boxes take them:
// digits with an optional leading minus, nothing else (no blanks, no plus,
// no fraction), within -32768..32767. Leading zeros are allowed.
std::optional<std::int16_t> plainTextToInt16(std::u16string_view text);

// Decimal text of a 16-bit value: digits, a minus sign only when negative.
std::u16string int16ToText(std::int16_t value);

} // namespace quillmoor
