#include "IdListView.h"

#include "ListBox.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace quillmoor {

IdListView::IdListView(QWidget *parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &IdListView::alignTopEntry);
}

int IdListView::entryHeight() const
{
    return count() > 0 ? rectForIndex(model()->index(0, modelColumn())).height() : 0;
}

void IdListView::updateGeometries()
{
    QListView::updateGeometries();
    const int height = entryHeight();
    if (height <= 0)
        return;
    // Steps of whole entries, and room at the end for the last one to be
    // whole below a whole one on top.
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(height);
    bar->setPageStep(std::max(height, viewport()->height() / height * height));
    bar->setMaximum((bar->maximum() + height - 1) / height * height);
}

void IdListView::alignTopEntry(int value)
{
    // Onwards to the next whole entry: an entry scrolled to at the bottom
    // stays whole.
    const int height = entryHeight();
    if (height > 0 && value % height != 0)
        verticalScrollBar()->setValue(std::min(verticalScrollBar()->maximum(), (value / height + 1) * height));
}

void IdListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    if (!model)
        return;
    // Connected after the base call, because that gives the view a new selection model for the new
    // model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &IdListView::selectionChangedByQt);
    // A selection change during a reset is not the user's, so selectionChangedByQt stays quiet
    // until the reset is over.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_resetting = true; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_resetting = false; });
}

int IdListView::ListIndex() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void IdListView::setListIndex(int row)
{
    // Holds back the Click of selectionChangedByQt, so that a call emits it once, at the end, even
    // when the row is already selected or out of range.
    m_settingByCode = true;
    if (model() && row >= 0 && row < count()) {
        selectionModel()->setCurrentIndex(model()->index(row, modelColumn()),
                                          QItemSelectionModel::ClearAndSelect);
    } else if (selectionModel()) {
        clearSelection();
        // An invalid current entry: the keyboard then starts from the top
        // instead of from a stale row.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_settingByCode = false;
    emit Click();
}

QString IdListView::Text() const
{
    const int row = ListIndex();
    return row < 0 ? QString() : model()->index(row, modelColumn()).data().toString();
}

int IdListView::count() const
{
    return model() ? model()->rowCount() : 0;
}

void IdListView::selectionChangedByQt()
{
    // Recorded even when Click is held back: mousePressEvent clears this before Qt handles the
    // press and reads it afterwards.
    m_pressChangedSelection = true;
    if (!m_settingByCode && !m_resetting)
        emit Click();
}

QItemSelectionModel::SelectionFlags IdListView::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const
{
    return ListBox::clickSelection(QListView::selectionCommand(index, event), event);
}

void IdListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    // In single selection the base class would move on to a neighbouring entry, which would count
    // as a click. Clearing first prevents that: with row 3 current, removing rows 2 to 4 leaves
    // nothing selected and emits no Click. Without a current entry the row is -1 and the test
    // fails.
    const int current = currentIndex().row();
    if (current >= start && current <= end) {
        m_settingByCode = true;
        selectionModel()->clear();
        m_settingByCode = false;
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void IdListView::mousePressEvent(QMouseEvent *event)
{
    m_pressChangedSelection = false;
    // Looked up before the press is handled, because a handler of Click may change the rows.
    const bool onEntry = indexAt(event->position().toPoint()).isValid();
    QListView::mousePressEvent(event);
    // A click on the entry that is selected already changes nothing in Qt's
    // eyes, but it is still a click.
    if (onEntry && event->button() == Qt::LeftButton && !m_pressChangedSelection
        && ListIndex() >= 0)
        emit Click();
}

} // namespace quillmoor
