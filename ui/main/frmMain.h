#pragma once

#include "IdListView.h"
#include "ListBox.h"
#include "EditorSession.h"
#include "RelinkDocument.h"
#include "TableWindow.h"
#include "TeamLists.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <chrono>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace quillmoor {

class Button_XP;
class CommentarySounds;
class RecordEditor;
class RelinkTableModel;
class frmMainWork;

// The program's one editing window: the form with its lists, value boxes
// and menus. What the controls do is installed beside it: the record editor
// (the record on show and its value boxes), the file commands (Open, Save,
// Recent files, Quit) and the editing commands it shares with the table
// window (Undo, Redo, Table, CSV).
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    // `appDir`: the program's folder (it holds zlib/, cfg/ and resources/);
    // empty means the folder of the running executable.
    explicit frmMain(const QString &appDir = {}, QWidget *parent = nullptr);
    ~frmMain() override;

    // The relink table, for reading.
    const RecordTable &table() const { return m_session->document().table(); }

    // The open table and its file.
    RelinkDocument &document() { return m_session->document(); }
    // The journal of the table's unsaved changes.
    EditJournal &journal() { return m_session->journal(); }
    // The team operations' way into the window's lists.
    TeamLists &teamLists();

    // The open table as an item model: the ID list's and the table window's.
    RelinkTableModel &tableModel() const { return m_session->tableModel(); }
    // The table window; null until Menu > Table first opened it.
    TableWindow *tableWindow() const { return m_tableWindow; }

    // The commentary sounds: the open file's folder, playing, the numbers.
    CommentarySounds &sounds() const { return *m_sounds; }

    // The program's folder, ending in one separator.
    const QString &appDirPath() const { return AppDir; }

    // True while Open or Save runs (the tool may be running).
    bool isBusy() const;

    // Opens the table `path` as Menu > Open does a chosen file, the
    // unsaved-changes question included: a file named on the command line,
    // dropped on the window or picked from Recent files.
    void openFile(const QString &path);

    // Offers back the unsaved changes of windows that closed without saving.
    void offerRestore();

    // How long one run of the compression tool may take before it is
    // stopped and the command fails; tests shorten it.
    void setToolTimeLimit(std::chrono::milliseconds limit) { m_session->document().setToolTimeLimit(limit); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildCommands();
    void buildSounds();
    void buildMenus();
    void setFocusOrder();
    void Form_Load();

    // File commands.
    void opened(bool loaded);
    void tell(const QString &text);
    void updateTitle();

    // The table window, shown (and made) on request.
    void MnuTable_Click();
    // Shows the record the table window names, as a click in the ID list.
    void showTableRecord(int row);

    // The search box; the record editor handles the other controls.
    void txtSearch_Change();

    // Guide and About.
    void work_Click();

    std::unique_ptr<EditorSession> m_session;
    QString AppDir;
    QPointer<frmMainWork> m_guide;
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
};

} // namespace quillmoor
