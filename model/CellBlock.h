#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillmoor {

// A block of cells as spreadsheets put it on the clipboard: one line a row,
// cells parted by tabs. A cell holding a tab, a line break or a quote is
// quoted, its quotes doubled, as spreadsheets write and read it.
namespace CellBlock {

QString toText(const QList<QStringList> &rows);

// The rows of `text`; the line break after the last row is no row of its
// own. Line breaks may be "\n" or "\r\n".
QList<QStringList> fromText(const QString &text);

} // namespace CellBlock

} // namespace quillmoor
