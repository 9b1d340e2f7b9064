#pragma once

#include "MergeSet.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace quillmoor {

class MergeConflictFilter;
class MergeModel;
class RelinkDocument;

// The merge of mods over the open table: every record some mod touches,
// coloured and marked cell by cell, with keys to take a cell, a row or a
// mod's side, and Apply, which puts the result into the table as one undo
// step. Mods dropped onto the window, or added with Add Mod, join the
// merge, which starts again from the rule. Deleted when closed.
class MergeWindow final : public QWidget
{
    Q_OBJECT

public:
    MergeWindow(RelinkDocument &document, MergeSet mods, QWidget *parent);

    MergeModel &model() const { return *m_model; }
    MergeConflictFilter &filter() const { return *m_filter; }
    QTableView *view() const { return m_view; }

    // Adds the mods at `paths`, telling the user of each one refused.
    void addMods(const QStringList &paths);
    // Puts the result into the table and closes; false, with the reason
    // told, when it is not put.
    bool apply();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildActions();
    void remerge();
    void showCount();
    void retranslate();
    void takeCurrentCell();
    void takeSelectedRows(Side side);
    void tell(const QString &text, bool problem);

    RelinkDocument &m_document;
    MergeSet m_mods;
    MergeModel *m_model = nullptr;
    MergeConflictFilter *m_filter = nullptr;
    QTableView *m_view = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_keys = nullptr;
    QLabel *m_count = nullptr;
    QCheckBox *m_conflictsOnly = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_close = nullptr;
    QWidget *m_legend = nullptr;
    // The table changed after the merge was made.
    bool m_stale = false;
};

} // namespace quillmoor
