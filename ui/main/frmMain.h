#pragma once

#include "IdListView.h"
#include "ListBox.h"
#include "RelinkDocument.h"
#include "TableWindow.h"
#include "TeamListHost.h"
#include "TeamRows.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <chrono>
#include <cstdint>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace quillmoor {

class Button_XP;
class CommentarySounds;
class CsvCommands;
class IdListModel;
class RelinkTableModel;
class RecentFilesMenu;
class TableDrop;
class frmMainWork;

// The program's one editing window. It owns the relink table for the whole
// run and holds the lists, value boxes and commands through which the user
// opens a compressed relink file, picks teams, edits their values, adds
// records and saves the file back.
class frmMain : public QMainWindow, public TeamListHost
{
    Q_OBJECT

public:
    // `appDir`: the program's folder (it holds zlib/, cfg/ and resources/);
    // empty means the folder of the running executable.
    explicit frmMain(const QString &appDir = {}, QWidget *parent = nullptr);
    ~frmMain() override;

    // The relink table, for reading.
    const quillmoor::Baza &table() const { return Baza; }

    // The open table and its file.
    RelinkDocument &document() { return m_document; }

    // The open table as an item model: the ID list's and the table window's.
    RelinkTableModel &tableModel() const { return *m_tableModel; }
    // The table window; null until Menu > Table first opened it.
    TableWindow *tableWindow() const { return m_tableWindow; }

    // The commentary sounds: the open file's folder, playing, the numbers.
    CommentarySounds &sounds() const { return *m_sounds; }

    // The program's folder, ending in one separator.
    const QString &appDirPath() const { return AppDir; }

    // True while Open or Save runs (the tool may be running).
    bool isBusy() const { return m_busy; }

    // Opens the table `path` as Menu > Open does a chosen file, the
    // unsaved-changes question included: a file named on the command line,
    // dropped on the window or picked from Recent files.
    void openFile(const QString &path);

    // How long one run of the compression tool may take before it is
    // stopped and the command fails; tests shorten it.
    void setToolTimeLimit(std::chrono::milliseconds limit) { m_document.setToolTimeLimit(limit); }

    // TeamListHost: the team list, the ID list and the new-ID box.
    std::filesystem::path appDir() const override;
    std::filesystem::path teamListFile() const override;
    void clearTeamList() override;
    void appendTeams(const std::vector<std::u16string> &names) override;
    std::u16string selectedTeamText() const override;
    void selectIdText(const std::u16string &idText) override;
    std::u16string newIdText() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class BusyScope;

    void buildControls();
    void buildSounds();
    void buildMenus();
    void setFocusOrder();
    void Form_Load();

    // Window commands.
    void ClearTempFolder();
    void mnuQuit_Click();

    // File commands.
    void MnuFileOpen_Click();
    void MnuSaveFile_Click();
    // The steps of Open after the file is chosen.
    void openChosenFile(const QString &P, const QString &T);
    // An entry of Recent files; one whose file is gone leaves the list.
    void openRecent(const QString &path);
    // A drop of `others` + 1 files: the first opens, and the user is told
    // of the rest.
    void openDropped(const QString &path, qsizetype others);
    // Save; true when the file was saved.
    bool saveCommand();
    // Before the table is replaced or dropped: asks whether to save unsaved
    // changes. False when the user cancels, or the save failed.
    bool maybeSave();
    void tell(const QString &text);
    void updateTitle();
    // Commands that cannot run while another one does are disabled meanwhile.
    void setCommandsEnabled(bool enabled);

    // What the document says changed.
    void recordChanged(int row);
    void recordAppended(int row);
    void recordRemoved(int row);
    // An import, its undo or redo: the record on show may be among them.
    void recordsChanged(int first, int last);
    void recordsRemoved(int first, int last);

    // The table window, shown (and made) on request.
    void MnuTable_Click();
    // Shows the record the table window names, as a click in the ID list.
    void showTableRecord(int row);

    // Selection and editing.
    void List2_Click();
    void List1_Click();
    void Combo1_Change();
    void txt_Change(int Index);
    void cmd_Add_Click();
    void ID_txt_Change();
    void txtSearch_Change();
    // Empties the ID list and the value boxes after the file on show has
    // gone; no edit reaches the table until a record is shown again.
    void forgetShownRecord();
    // The team list names the record on show: the entry whose team has its
    // ID, or none.
    void selectShownTeam();
    // Empties and disables the value boxes and the status box.
    void clearValueBoxes();
    void updateValueBoxes();
    // Marks value box `box` when it is enabled and holds no whole number.
    void markIfIncomplete(std::size_t box);
    // The first enabled value box that holds no whole number; null if none.
    const QLineEdit *incompleteValueBox() const;
    // Tells the user when the team list could not be used.
    void reportTeamList();

    // Guide and About.
    void work_Click();
    void Copyright_Click();
    void visit(std::size_t entry);

    void endOfCommand();

    RelinkDocument m_document;
    quillmoor::Baza &Baza;
    QString AppDir;
    std::int32_t CurrentIndex = 0;
    bool SuppressEdit = false;
    // Set while the window itself writes a change into the document, whose
    // announcement then needs no showing.
    bool m_writing = false;
    // Keystrokes of one run in one value box are one undo step; a run ends
    // when the focus leaves the box, the status changes or another record
    // is shown.
    int m_typingRun = 0;
    // A record of the loaded file is on show in the value boxes.
    bool m_recordShown = false;
    bool m_noTeamListTold = false;
    // Which team list entry names which ID.
    TeamRows m_teamRows;
    // Set when the team list's selection found its team's record.
    bool m_teamRecordFound = false;
    bool m_busy = false;
    bool m_closePending = false;
    bool m_quitPending = false;
    // The window was closed; a command that asked a question before it ends.
    bool m_closed = false;
    QPointer<frmMainWork> m_guide;
    RelinkTableModel *m_tableModel = nullptr;
    IdListModel *m_idList = nullptr;
    CsvCommands *m_csv = nullptr;
    QPointer<TableWindow> m_tableWindow;
    CommentarySounds *m_sounds = nullptr;

    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *Frame5 = nullptr;
    QGroupBox *Frame6 = nullptr;
    QGroupBox *Frame7 = nullptr;
    QGroupBox *Frame8 = nullptr;
    QGroupBox *Frame9 = nullptr;
    IdListView *List1 = nullptr;
    ListBox *List2 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<QLineEdit *, 4> txt{};
    QLineEdit *ID_txt = nullptr;
    Button_XP *cmd_Add = nullptr;
    Button_XP *cmd_QSave = nullptr;
    QLabel *Image1 = nullptr;
    QAction *m_openAction = nullptr;
    RecentFilesMenu *m_recentMenu = nullptr;
    TableDrop *m_drop = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QList<QAction *> m_csvActions;
};

} // namespace quillmoor
