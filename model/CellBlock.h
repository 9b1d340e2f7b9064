#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillmoor {

// A block of cells as spreadsheets put it on the clipboard: one line a row,
// cells parted by tabs. A cell holding a tab, a line break or a quote is
// quoted, its quotes doubled, as spreadsheets write and read it.
namespace CellBlock {

// No value a cell can take is longer; see fromText.
inline constexpr qsizetype MaxCellLength = 64;

QString toText(const QList<QStringList> &rows);

// The rows of `text`; the line break after the last row is no row of its
// own. Line breaks may be "\n" or "\r\n". A cell longer than MaxCellLength
// keeps only its first MaxCellLength + 1 characters: enough to tell it is
// too long and to quote its start, without a copy of a cell of megabytes.
QList<QStringList> fromText(const QString &text);

} // namespace CellBlock

} // namespace quillmoor
