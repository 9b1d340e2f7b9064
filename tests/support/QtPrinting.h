/*
 * GoogleTest finds these PrintTo overloads through the Qt argument types, so they stand in the
 * global namespace with those types.
 */
#pragma once

// Qt's strings and bytes as GoogleTest's failure messages show them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? "" : ", ");
        PrintTo(texts[i], out);
    }
    *out << '}';
}

// Gives the full size but at most 48 bytes in hex; a 49th byte adds " ...".
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << bytes.size() << " bytes: " << bytes.left(48).toHex(' ').toStdString()
         << (bytes.size() > 48 ? " ..." : "");
}
