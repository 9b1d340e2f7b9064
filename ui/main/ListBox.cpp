/*
 * Turns selection changes and mouse presses into Click. Qt reports a change through
 * itemSelectionChanged to selectionChangedByQt, which passes it on unless code is selecting;
 * setListIndex raises its own Click afterwards, while showRow and Clear raise none. A press that
 * changes nothing is caught in mousePressEvent, which learns from m_pressChangedSelection whether
 * there was a change.
 */
#include "ListBox.h"

#include <QMouseEvent>

namespace quillmoor {

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionChangedByQt);
}

int ListBox::ListIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void ListBox::setListIndex(int row)
{
    // select has lowered m_settingByCode again before Click goes out, so a selection change made
    // inside a handler is counted too.
    select(row);
    emit Click();
}

void ListBox::showRow(int row)
{
    if (row == ListIndex())
        return;
    select(row);
    if (row >= 0 && row < count())
        scrollToItem(item(row));
}

void ListBox::select(int row)
{
    m_settingByCode = true;
    if (row >= 0 && row < count()) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
        // An invalid current item: the keyboard then starts from the top
        // instead of from a stale row.
        setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
    m_settingByCode = false;
}

QString ListBox::Text() const
{
    const int row = ListIndex();
    return row < 0 ? QString() : item(row)->text();
}

void ListBox::Clear()
{
    m_settingByCode = true;
    clear();
    m_settingByCode = false;
}

void ListBox::selectionChangedByQt()
{
    // Set before Click goes out and also while code selects, so that mousePressEvent does not add
    // a second Click.
    m_pressChangedSelection = true;
    if (!m_settingByCode)
        emit Click();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                               const QEvent *event) const
{
    return clickSelection(QListWidget::selectionCommand(index, event), event);
}

QItemSelectionModel::SelectionFlags ListBox::clickSelection(QItemSelectionModel::SelectionFlags flags,
                                                            const QEvent *event)
{
    if (event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton)
                return QItemSelectionModel::NoUpdate;
            break;
        case QEvent::MouseMove:
            // A move event's button() is always NoButton; the buttons held down are in buttons().
            if (!(static_cast<const QMouseEvent *>(event)->buttons() & Qt::LeftButton))
                return QItemSelectionModel::NoUpdate;
            break;
        default:
            break;
        }
    }
    // Ctrl+click on the selected entry arrives here as Deselect and becomes NoUpdate, so the entry
    // stays selected and mousePressEvent raises the Click.
    return flags.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : flags;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    m_pressChangedSelection = false;
    // Looked up before the base call, because Click handlers run inside that call and may change
    // the entries.
    const bool onEntry = itemAt(event->position().toPoint()) != nullptr;
    QListWidget::mousePressEvent(event);
    // A click on the entry that is selected already changes nothing in Qt's
    // eyes, but it is still a click.
    if (onEntry && event->button() == Qt::LeftButton && !m_pressChangedSelection
        && ListIndex() >= 0)
        emit Click();
}

} // namespace quillmoor
