#include "Int16Text.h"

namespace quillmoor {

std::optional<std::int16_t> int16FromText(const QString &text)
{
    const qsizetype digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= digitsFrom)
        return std::nullopt;
    long value = 0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch - u'0');
        // Leading zeros keep the value small; a long run of digits does not.
        if (value > 32768)
            return std::nullopt;
    }
    if (digitsFrom == 1)
        value = -value;
    if (value > 32767)
        return std::nullopt;
    return std::int16_t(value);
}

} // namespace quillmoor
