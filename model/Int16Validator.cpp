/*
 * Sorts typed text into unfinished, acceptable or refused, leaving the number rule to
 * int16FromText.
 */
#include "Int16Validator.h"

#include "Int16Text.h"

namespace quillmoor {

QValidator::State Int16Validator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    // Were "-" Invalid, a negative number could not be typed from its start.
    if (input.isEmpty() || input == QLatin1String("-"))
        return Intermediate;
    return isComplete(input) ? Acceptable : Invalid;
}

bool Int16Validator::isComplete(const QString &text)
{
    return int16FromText(text).has_value();
}

} // namespace quillmoor
