#pragma once

#include <QStyledItemDelegate>

namespace quillmoor {

// The table's editors: the status as a choice of its words (and the stored
// number, when it is neither 0 nor 1, so that leaving the editor changes
// nothing); the sounds as a value box that takes only a 16-bit whole
// number. An incomplete number is not written. A cell too narrow for its
// text shows it in full as its tooltip, before what its mark says.
class RecordDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The tooltip of a cell showing `text`, cut or not, whose mark says
    // `markTip` (empty for none).
    static QString cellTip(const QString &text, bool cut, const QString &markTip);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace quillmoor
