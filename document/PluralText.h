#pragma once

#include "DocumentTexts.h"

#include <string_view>

namespace quillmoor {

// A text of the tables that holds a count (%n), in the plural form the
// language in use gives for `n`. The English sources are written with
// "(s)" and no translation holds them, so there the count picks "s" or
// nothing.
inline QString pluralText(std::string_view text, int n)
{
    const QString translated = QCoreApplication::translate(TextContext, text.data(), nullptr, n);
    QString english = QString::fromUtf8(text.data(), qsizetype(text.size()));
    english.replace(QLatin1String("%n"), QString::number(n));
    if (translated != english)
        return translated;
    return english.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace quillmoor
