#pragma once

#include <QListView>

namespace quillmoor {

// The ID list: a view of the table model's IDs (one entry per record, in
// table order, nothing copied per entry) with the Click rule of ListBox:
// Click is raised exactly once for every user's left click on an entry
// (also on the entry already selected, also with Ctrl held), for every
// selection change by the keyboard, and for every selection made by code
// (setListIndex, or Qt's own setCurrentIndex), also when the code selects
// what was selected already. Only the left button selects, and the user
// can never take the selection away. A new table (a model reset) is no
// click. It scrolls by pixels, which keeps no list of positions per entry
// beside Qt's layout, and always stops with a whole entry on top, as a list
// that scrolls by entries does.
class IdListView : public QListView
{
    Q_OBJECT

public:
    explicit IdListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // The selected entry's row; -1 when none is selected.
    int ListIndex() const;
    // Selects the entry at `row` (-1 or any row out of range: none) and
    // raises Click once.
    void setListIndex(int row);
    // The selected entry's text; empty when none is selected.
    QString Text() const;
    int count() const;

signals:
    void Click();

protected:
    // A removed record's entry takes the selection with it: Qt would select
    // a neighbour, and show a record nobody picked.
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void mousePressEvent(QMouseEvent *event) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void selectionChangedByQt();
    // An entry's height, or 0 with no entries.
    int entryHeight() const;
    void alignTopEntry(int value);

    // While setListIndex runs, or the model is reset, Qt's own selection
    // signals are not counted.
    bool m_settingByCode = false;
    bool m_resetting = false;
    // Set by a selection change inside a mouse press.
    bool m_pressChangedSelection = false;
};

} // namespace quillmoor
