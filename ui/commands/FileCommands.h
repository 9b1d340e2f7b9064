#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace quillmoor {

class RecentFilesMenu;
class RelinkDocument;
class TableDrop;

// The main window's file commands: Open (the dialog, a file named at start,
// a drop, Recent files), Save, Quit, and the question before unsaved
// changes would be lost. It owns their actions and their enabled state.
// While a command runs the commands are disabled, input aimed at the
// program's windows is dropped, and a close asked for meanwhile happens
// when the command ends.
class FileCommands final : public QObject
{
    Q_OBJECT

public:
    // `window`: the main window, parent of every dialog and message, whose
    // drops open tables.
    FileCommands(RelinkDocument &document, QWidget &window);

    QAction *openAction() const { return m_openAction; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *quitAction() const { return m_quitAction; }
    RecentFilesMenu *recentMenu() const { return m_recentMenu; }

    // What the windows answer to "may the table be saved now": empty when
    // it may, else what to tell the user.
    void setSaveRefusal(std::function<QString()> refusal) { m_saveRefusal = std::move(refusal); }

    // True while Open or Save runs (the tool may be running).
    bool isBusy() const { return m_busy; }
    // Quit was asked for and not cancelled.
    bool isQuitting() const { return m_quitPending; }

    // Menu > Open: the dialog, then the chosen file.
    void openChosen();
    // Opens `path` as Menu > Open does a chosen file, the unsaved-changes
    // question included.
    void openFile(const QString &path);
    // Save; true when the file was saved.
    bool save();
    // Menu > Quit: closes the window and every other editing window, then
    // ends the program.
    void quit();

    // The window is to close: false when it must not close now (a command
    // runs, and the close follows its end; or the user kept the changes).
    // True once the work area was emptied.
    bool mayClose();

signals:
    // A command starts or ends; the windows disable what must not run meanwhile.
    void busyChanged(bool busy);
    // An Open ended; `loaded` when it loaded its file.
    void opened(bool loaded);

private:
    class BusyScope;

    // Closes the program's other main windows; false once one stays open.
    bool closeOtherWindows() const;

    void openChosenFile(const QString &P, const QString &T);
    void openRecent(const QString &path);
    void openDropped(const QString &path, qsizetype others);
    // Before the table is replaced or dropped: asks whether to save unsaved
    // changes. False when the user cancels, or the save failed.
    bool maybeSave();
    void tell(const QString &text);
    void setEnabled(bool enabled);
    void endOfCommand();

    RelinkDocument &m_document;
    QWidget &m_window;
    std::function<QString()> m_saveRefusal;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_quitAction = nullptr;
    RecentFilesMenu *m_recentMenu = nullptr;
    TableDrop *m_drop = nullptr;
    bool m_busy = false;
    bool m_closePending = false;
    bool m_quitPending = false;
    // The window was closed; a command that asked a question before it ends.
    bool m_closed = false;
};

} // namespace quillmoor
