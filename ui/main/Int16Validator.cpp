/*
 * Judges whether text is a whole number that fits 16 bits with a sign. Empty text and a lone minus
 * pass as Intermediate, so typing can go on, but isComplete refuses both.
 */
#include "Int16Validator.h"

#include <cstdint>
#include <limits>

namespace quillmoor {

QValidator::State Int16Validator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    if (input.isEmpty() || input == QLatin1String("-"))
        return Intermediate;
    return isComplete(input) ? Acceptable : Invalid;
}

bool Int16Validator::isComplete(const QString &text)
{
    const qsizetype digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= digitsFrom)
        return false;
    long long value = 0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch < u'0' || ch > u'9')
            return false;
        value = value * 10 + (ch - u'0');
        // Leading zeros keep the value small; a long run of digits does not.
        if (value > 32768)
            return false;
    }
    if (digitsFrom == 1)
        value = -value;
    // The loop lets 32768 through because the sign comes later: "-32768" passes here, "32768"
    // fails.
    return value >= std::numeric_limits<std::int16_t>::min()
        && value <= std::numeric_limits<std::int16_t>::max();
}

} // namespace quillmoor
