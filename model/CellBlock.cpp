/*
 * Converts rows of cells to tab-separated text and back. Writing quotes the cells that would
 * otherwise be split or misread; reading walks the text once, character by character, with one
 * flag for being inside quotes and one for whether the current cell has begun.
 */
#include "CellBlock.h"

namespace quillmoor {

namespace CellBlock {

namespace {

QString quoted(const QString &cell)
{
    // A quote further in, as in 5", needs no quoting, because fromText treats a quote as opening
    // only at a cell's start.
    if (!cell.contains(QLatin1Char('\t')) && !cell.contains(QLatin1Char('\n'))
        && !cell.contains(QLatin1Char('\r')) && !cell.startsWith(QLatin1Char('"')))
        return cell;
    QString result = cell;
    result.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + result + QLatin1Char('"');
}

} // namespace

QString toText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += QLatin1Char('\t');
            text += quoted(row[i]);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QList<QStringList> fromText(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool inQuotes = false;
    // A cell is quoted only when its first character is a quote.
    bool cellStarted = false;
    const auto add = [&](QChar c) {
        // The <= lets one character past the limit in, so a cell of 70 ends up with 65.
        if (cell.size() <= MaxCellLength)
            cell += c;
    };
    const auto endCell = [&] {
        row.append(cell);
        cell.clear();
        cellStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                add(c);
                ++i;
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                add(c);
            }
            // Inside quotes, tabs and line breaks are plain text, so they must not reach the tests
            // below.
            continue;
        }
        if (c == QLatin1Char('"') && !cellStarted) {
            inQuotes = true;
            cellStarted = true;
        } else if (c == QLatin1Char('\t')) {
            endCell();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endCell();
            rows.append(row);
            row.clear();
        } else {
            add(c);
            cellStarted = true;
        }
    }
    // Text without a final line break still owes its last cell: an "a" and a tab give two cells,
    // the second empty.
    if (cellStarted || !row.isEmpty())
        endCell();
    if (!row.isEmpty())
        rows.append(row);
    return rows;
}

} // namespace CellBlock

} // namespace quillmoor
