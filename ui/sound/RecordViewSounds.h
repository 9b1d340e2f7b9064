#pragma once

#include "CommentaryControls.h"

#include <QModelIndex>
#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QAbstractItemView;
class QAction;
class QMenu;
class QPoint;

namespace quillmoor {

// Playing from a view whose rows are records, such as the table window's:
// F5 and F6 play the current row's first and second-name sound, and the
// view's context menu offers both for the row under the pointer. Offered
// only while a commentary folder is chosen, like the value boxes' entries.
class RecordViewSounds final : public QObject
{
    Q_OBJECT

public:
    // The value `which` of the record that `index`'s row shows, as it reads
    // in the view (so a sorted or filtered view needs no mapping here);
    // nullopt when the row has none.
    using ValueAt = std::function<std::optional<int>(const QModelIndex &index, ValueSound which)>;

    // `view` and `controls` must outlive this object.
    RecordViewSounds(QAbstractItemView *view, CommentaryControls &controls, ValueAt valueAt);

    // F5 or F6, for the view's window to add.
    QAction *playAction(ValueSound which) const { return m_actions[which == ValueSound::First ? 0 : 1]; }

    // The entries for the row at `viewportPosition`, or nullptr when there
    // is no row there or no folder is chosen. The caller owns it.
    QMenu *contextMenuAt(const QPoint &viewportPosition);

private:
    void playCurrent(ValueSound which);
    void addEntry(QMenu &menu, const QModelIndex &index, ValueSound which);
    void updateEnabled();

    QAbstractItemView *m_view;
    CommentaryControls &m_controls;
    ValueAt m_valueAt;
    std::array<QAction *, 2> m_actions{};
};

} // namespace quillmoor
