#pragma once

#include "TeamListAdapter.h"
#include "TeamRows.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace quillmoor {

class Button_XP;
class IdListView;
class ListBox;
class RelinkDocument;
struct RecordsChange;

// The main window's record on show and its value boxes: which record the
// boxes show and edit, how a pick in the team list or the ID list shows one,
// the status word, the mirrored other-sounds box, typing runs as undo steps,
// the mark of a box that holds no whole number, and ADD NEW ID. Whenever a
// record is shown the team list names it (the entry whose team has its ID)
// and the ID list selects it; the boxes take edits while one is on show.
class RecordEditor final : public QObject
{
    Q_OBJECT

public:
    // The window's controls it works through.
    struct Controls
    {
        IdListView *ids = nullptr;
        ListBox *teams = nullptr;
        QComboBox *status = nullptr;
        // The hidden status number, then the three value boxes.
        std::array<QLineEdit *, 4> values{};
        QLineEdit *newId = nullptr;
        Button_XP *add = nullptr;
    };

    RecordEditor(RelinkDocument &document, const Controls &controls, QObject *parent = nullptr);

    // The record on show: its table row, and whether there is one.
    std::int32_t currentIndex() const { return m_currentIndex; }
    bool isRecordShown() const { return m_recordShown; }

    // A pick in the team list: shows the team's record, or for a team
    // without one nothing, and offers its ID to the new-ID box.
    void teamSelected();
    // A pick in the ID list: shows that record.
    void idSelected();
    void statusChanged();
    // A change in any value box: the values go into the record.
    void valueChanged();
    // ADD NEW ID; `window` is told when nothing could be added.
    void addRecord(QWidget *window);
    void newIdChanged();

    // The first enabled value box that holds no whole number; null if none.
    const QLineEdit *incompleteValueBox() const;
    // Why the table may not be saved now; empty when it may.
    QString saveRefusal() const;

    // After an Open: fills the team list and tells `window` when it could
    // not be used.
    void readTeamList(QWidget *window);

    // The team operations' way into the lists.
    TeamLists &teamLists() { return m_teamLists; }
    void clearTeamList();
    void appendTeams(const std::vector<std::u16string> &names);
    std::u16string selectedTeamText() const;
    void selectIdText(const std::u16string &idText);

signals:
    // A record was shown, at table row `row`.
    void recordShown(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the document says changed.
    void tableChanged(const RecordsChange &change);
    void stepOnRecord(int row);
    void recordsChanged(int first, int last);
    void recordsRemoved(int first, int last);

    void selectShownTeam();
    // Empties and disables the value boxes and the status box.
    void clearValueBoxes();
    void updateValueBoxes();
    // Marks value box `box` when it is enabled and holds no whole number.
    void markIfIncomplete(std::size_t box);

    RelinkDocument &m_document;
    Controls m_controls;
    std::int32_t m_currentIndex = 0;
    // True only while a record is put into the boxes: no edit then.
    bool m_suppressEdit = false;
    // Set while the editor itself writes a change into the document, whose
    // announcement then needs no showing.
    bool m_writing = false;
    // Keystrokes of one run in one value box are one undo step; a run ends
    // when the focus leaves the box, the status changes or another record
    // is shown.
    int m_typingRun = 0;
    // A record of the loaded file is on show in the value boxes.
    bool m_recordShown = false;
    bool m_noTeamListTold = false;
    // Set when the team list's selection found its team's record.
    bool m_teamRecordFound = false;
    TeamRows m_teamRows;
    TeamListAdapter m_teamLists;
};

} // namespace quillmoor
