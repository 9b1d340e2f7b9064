#pragma once

#include <QStyledItemDelegate>

namespace quillmoor {

// The table's editors: the status as a choice of its words (and the stored
// number, when it is neither 0 nor 1, so that leaving the editor changes
// nothing); the sounds as a value box that takes only a 16-bit whole
// number. An incomplete number is not written.
class RecordDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace quillmoor
