/*
 * Searches a list by the start of its texts and steps its selection while keeping a text box in
 * line with it. No state is kept between calls: the current position is read from the list's
 * selection.
 */
#include "MdlSearch.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace quillmoor::MdlSearch {

int Find_String(const QListWidget &list, const QString &text)
{
    // Every text starts with the empty string, so without this test an empty search would find row
    // 0.
    if (text.isEmpty())
        return -1;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

int Selected_Row(const QListWidget &list)
{
    const QList<QListWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.constFirst());
}

void Step_Selection(QListWidget &list, QLineEdit &box, int direction)
{
    const int n = list.count();
    if (n == 0)
        return;
    // With nothing selected both directions count from the first entry,
    // without selecting it.
    const int i = std::max(Selected_Row(list), 0);
    if (direction == DirectionUp) {
        if (i > 0)
            list.setCurrentRow(i - 1, QItemSelectionModel::ClearAndSelect);
    } else if (direction == DirectionDown) {
        // With 3 entries, row 1 moves to row 2, and row 2 stays, as 3 < 3 fails.
        if (i + 1 < n)
            list.setCurrentRow(i + 1, QItemSelectionModel::ClearAndSelect);
    } else {
        return;
    }
    // Setting the text runs the box's own change handling first.
    const QList<QListWidgetItem *> selected = list.selectedItems();
    if (selected.isEmpty())
        return;
    box.setText(selected.constFirst()->text());
    // This must follow setText, which drops any selection in the box.
    Select_All(box);
}

void Select_All(QLineEdit &box)
{
    box.setSelection(0, SelectAllLength);
}

} // namespace quillmoor::MdlSearch
