#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>

class QFontMetrics;

namespace quillmoor {

// How wide the table window and its columns open: each column as wide as
// the widest of its title and its content, the window as wide as its
// visible columns, within the screen. The content is measured from what a
// column can hold (every team name text, the widest numbers), never from
// the rows, so that a large table opens as fast as a small one.
namespace TableLayout {

// Room for a title and the sort mark beside it, and around a cell's text.
inline constexpr int TitleRoom = 28;
inline constexpr int CellRoom = 14;
// The sound-numbers dock as it first opens, in average characters.
inline constexpr int DockChars = 24;

// The texts that bound what column `column` of the table model shows.
QStringList widestTexts(int column);

// A column's width from the advance of its title and of its widest text.
constexpr int columnWidth(int titleAdvance, int contentAdvance)
{
    return std::max(titleAdvance + TitleRoom, contentAdvance + CellRoom);
}

// The widest advance of `texts` in `metrics`.
int widestAdvance(const QStringList &texts, const QFontMetrics &metrics);

// The window's width for columns of `widths` side by side and `around`
// pixels beside them (frames, scroll bar, dock), within `available`.
int windowWidth(std::span<const int> widths, int around, int available);

} // namespace TableLayout

} // namespace quillmoor
