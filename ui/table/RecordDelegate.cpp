/*
 * Supplies the editors and tooltips for the cells of the record table. The view asks for an
 * editor, has it filled from the model and, on commit, written back; filling and writing go by the
 * class of the editor, so a new kind of editor needs a branch in both. Tooltips join the text of a
 * cell too narrow for it with the tip the model gives.
 */
#include "RecordDelegate.h"

#include "AccessibleTexts.h"
#include "Announcer.h"
#include "DocumentTexts.h"
#include "Int16Validator.h"
#include "RelinkTableModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace quillmoor {

QString RecordDelegate::cellTip(const QString &text, bool cut, const QString &markTip)
{
    if (!cut || text.isEmpty())
        return markTip;
    return markTip.isEmpty() ? text : text + QLatin1Char('\n') + markTip;
}

bool RecordDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                               const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem item = option;
    // Fills in the text and font of this index, which the measuring below relies on.
    initStyleOption(&item, index);
    const QStyle *style = view->style();
    // The style's own text area is used, not the whole cell, as margins and decorations take part
    // of it.
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    const bool cut = item.fontMetrics.horizontalAdvance(item.text) > room.width();
    const QString tip = cellTip(item.text, cut, index.data(Qt::ToolTipRole).toString());
    if (tip.isEmpty()) {
        // Clears away a tip still showing from another cell.
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    QToolTip::showText(event->globalPos(), tip, view, option.rect);
    return true;
}

QWidget *RecordDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.column() == RelinkTableModel::Status) {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("statusEditor"));
        // The status goes in as int data, which setEditorData searches for and setModelData reads
        // back.
        for (const std::int16_t status : {0, 1})
            box->addItem(RelinkTableModel::statusText(status), int(status));
        return box;
    }
    Q_UNUSED(option);
    auto *line = new QLineEdit(parent);
    line->setObjectName(QStringLiteral("valueEditor"));
    line->setValidator(new Int16Validator(line));
    return line;
}

void RecordDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int value = index.data(Qt::EditRole).toInt();
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // A status other than 0 and 1, say 5, gets an entry of its own. Without it nothing would
        // be selected, and committing the untouched editor would write 0, which is what toInt()
        // makes of missing data.
        if (box->findData(value) < 0)
            box->addItem(RelinkTableModel::statusText(std::int16_t(value)), value);
        box->setCurrentIndex(box->findData(value));
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(QString::number(value));
    }
}

void RecordDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        model->setData(index, box->currentData().toInt());
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // An edit that is no whole number leaves the cell as it was, and
        // says so.
        if (!Int16Validator::isComplete(line->text()) || !model->setData(index, line->text()))
            Announcer::announce(line, toQString(AccessibleTexts::ValueRefused));
    }
}

} // namespace quillmoor
