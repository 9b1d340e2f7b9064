/*
 * Supplies the measurements from which column and window widths are worked out: sample texts for a
 * column, their widest advance in a given font, and the sum of widths capped to the space
 * available. Nothing here keeps state.
 */
#include "TableLayout.h"

#include "RelinkTableModel.h"
#include "TeamNames.h"

#include <QFontMetrics>

#include <algorithm>
#include <numeric>

namespace quillmoor {

namespace TableLayout {

QStringList widestTexts(int column)
{
    using M = RelinkTableModel;
    switch (column) {
    case M::Position:
        // One more digit than the most records a table can hold.
        return {QStringLiteral("0000000")};
    case M::Team: {
        QStringList names;
        TeamNames::forEach([&names](std::int16_t, const QString &text) { names.append(text); });
        return names;
    }
    case M::Status:
        // The last stands for numbers other than 0 and 1, at the most characters 16 bits need.
        return {M::statusText(0), M::statusText(1), M::statusText(-32768)};
    default:
        break;
    }
    // Every digit measured: in some fonts they differ in width.
    if (const RecordField *field = M::fieldOf(column); field && field->width == 4)
        return {QStringLiteral("-2147483648"), QStringLiteral("-8888888888")};
    // Also the answer for a column without a field.
    return {QStringLiteral("-32768"), QStringLiteral("-88888")};
}

int widestAdvance(const QStringList &texts, const QFontMetrics &metrics)
{
    // An empty list measures 0.
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

int windowWidth(std::span<const int> widths, int around, int available)
{
    // The sum starts at `around`: 100 and 60 with 40 around give 200, or 150 if only that is
    // available.
    return std::min(std::accumulate(widths.begin(), widths.end(), around), available);
}

} // namespace TableLayout

} // namespace quillmoor
