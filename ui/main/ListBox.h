#pragma once

#include <QListWidget>

namespace quillmoor {

// A single-selection, unsorted list whose Click follows the rule the window's
// handlers rely on: it is raised exactly once for every user's left click on
// an entry (also on the entry already selected, also with Ctrl held), for
// every selection change by the keyboard, and for every selection made by
// code (setListIndex, or Qt's own setCurrentRow), also when the code selects
// what was selected already. Only the left button selects, and the user can
// never take the selection away (no Ctrl+click deselecting).
//
// The matching rule for text boxes needs no class: QLineEdit::textChanged is
// raised only when the text really changes, by typing or by setText.
//
// Handlers connected to Click run at once, before the selecting call returns,
// so they nest as the window's handlers expect.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected entry's row; -1 when none is selected.
    int ListIndex() const;

    // Selects the entry at `row` (-1 or any row out of range: none) and
    // raises Click once.
    void setListIndex(int row);

    // Selects the entry at `row` (as setListIndex) and scrolls to it, with
    // no Click: the window shows which entry goes with what it shows.
    void showRow(int row);

    // The selected entry's text; empty when none is selected.
    QString Text() const;

    // Removes every entry. Emptying a list is not a click: no Click.
    void Clear();

    // What a list's selection command becomes under the rule: only the left
    // button selects, and nothing deselects.
    static QItemSelectionModel::SelectionFlags clickSelection(QItemSelectionModel::SelectionFlags flags,
                                                              const QEvent *event);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void select(int row);
    void selectionChangedByQt();

    // While setListIndex runs, Qt's own selection signals are not counted.
    bool m_settingByCode = false;
    // Set by a selection change inside a mouse press.
    bool m_pressChangedSelection = false;
};

} // namespace quillmoor
