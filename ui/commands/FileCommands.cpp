#include "FileCommands.h"

#include "AccessibleTexts.h"
#include "Announcer.h"
#include "CommandTexts.h"
#include "InputBlocker.h"
#include "MessageBoxes.h"
#include "NativePath.h"
#include "NumberText.h"
#include "RecentFilesMenu.h"
#include "RelinkCodec.h"
#include "RelinkDocument.h"
#include "Retranslation.h"
#include "Scn_Common_Dialog.h"
#include "TableDrop.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <filesystem>

namespace quillmoor {

// Marks a file command as running; a second one is refused meanwhile, and a
// close asked for meanwhile happens when the command ends. The windows take
// no input while it runs: what the user clicked or typed meanwhile was aimed
// at what was on show before, and is dropped.
class FileCommands::BusyScope
{
public:
    explicit BusyScope(FileCommands &commands)
        : m_commands(commands), m_focus(QApplication::focusWidget())
    {
        m_commands.setEnabled(false);
        // Last: once set, only the destructor clears it.
        m_commands.m_busy = true;
    }
    ~BusyScope()
    {
        // Enabled first, so that the window paints its end state once.
        m_commands.setEnabled(true);
        // Input that queued up while the command read files without waiting
        // for events reaches the window now, while the blocker still drops it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
        m_commands.m_busy = false;
        m_commands.endOfCommand();
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    FileCommands &m_commands;
    const InputBlocker m_blocker;
    QPointer<QWidget> m_focus;
};

FileCommands::FileCommands(RelinkDocument &document, QWidget &window)
    : m_document(document), m_window(window)
{
    const auto action = [this](const char *name, std::string_view caption, QKeySequence shortcut,
                               const std::function<void()> &run) {
        auto *entry = new QAction(&m_window);
        Retranslation::text(entry, caption);
        entry->setObjectName(QLatin1String(name));
        entry->setShortcut(shortcut);
        connect(entry, &QAction::triggered, this, run);
        return entry;
    };
    m_openAction = action("MnuFileOpen", CommandTexts::OpenMenu, QKeySequence(Qt::CTRL | Qt::Key_O),
                          [this] { openChosen(); });
    m_saveAction = action("MnuSaveFile", CommandTexts::SaveMenu, QKeySequence(Qt::CTRL | Qt::Key_S),
                          [this] { save(); });
    m_quitAction = action("mnuQuit", CommandTexts::QuitMenu, QKeySequence(Qt::CTRL | Qt::Key_Q),
                          [this] { quit(); });
    m_recentMenu = new RecentFilesMenu(QString(), &m_window);
    Retranslation::title(m_recentMenu, CommandTexts::RecentFilesMenu);
    connect(m_recentMenu, &RecentFilesMenu::openRequested, this, &FileCommands::openRecent);
    m_drop = new TableDrop(&m_window);
    connect(m_drop, &TableDrop::dropped, this, &FileCommands::openDropped);
    connect(&m_document, &RelinkDocument::toolRunning, this, [](bool running) {
        if (running)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void FileCommands::tell(const QString &text)
{
    if (text.isEmpty())
        return;
    showMessage(&m_window, Message{text, {}, MessageIcon::None});
}

void FileCommands::setEnabled(bool enabled)
{
    m_openAction->setEnabled(enabled);
    m_recentMenu->setAvailable(enabled);
    m_drop->setAvailable(enabled);
    m_saveAction->setEnabled(enabled);
    emit busyChanged(!enabled);
}

void FileCommands::openChosen()
{
    // A close asked for during the Save under the question may have been
    // carried out.
    if (m_busy || !maybeSave() || m_closed)
        return;
    BusyScope busy(*this);

    Scn_Common_Dialog dialog;
    // Until a table has been opened, the user's documents, not wherever the
    // program lies.
    const QString last = m_recentMenu->lastFolder();
    dialog.setStartFolder(last.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : last);
    const QString P = dialog.OpenFileName(&m_window, toQString(CommandTexts::OpenDialogTitle),
                                          toQString(CommandTexts::OpenDialogFilter));
    const QString T = dialog.TitleName();
    if (parseNumber(P.toStdU16String())) {
        showMessage(&m_window, Message{toQString(CommandTexts::NoFileChosen),
                                       toQString(CommandTexts::NoFileChosenTitle),
                                       MessageIcon::Information});
        return;
    }
    openChosenFile(P, T);
}

void FileCommands::openFile(const QString &path)
{
    // A close asked for during the Save under the question may have been
    // carried out.
    if (m_busy || !maybeSave() || m_closed)
        return;
    BusyScope busy(*this);
    const QFileInfo file(path);
    openChosenFile(file.absoluteFilePath(), file.fileName());
}

void FileCommands::openRecent(const QString &path)
{
    if (m_busy)
        return;
    if (!QFileInfo::exists(path)) {
        m_recentMenu->remove(path);
        tell(toQString(CommandTexts::FileGone).arg(QDir::toNativeSeparators(path)));
        return;
    }
    openFile(path);
}

void FileCommands::openDropped(const QString &path, qsizetype others)
{
    openFile(path);
    if (others > 0 && m_document.sourcePath() == path)
        tell(toQString(CommandTexts::DroppedOthers, others).arg(QFileInfo(path).fileName()));
}

void FileCommands::openChosenFile(const QString &P, const QString &T)
{
    if (!relinkPathExists(toNativePath(P))) {
        tell(toQString(CommandTexts::NoSuchFile));
        return;
    }
    // The work folder is emptied after each save: the user's own file must
    // never live there.
    if (m_document.isInWorkFolder(P)) {
        tell(toQString(CommandTexts::FileInWorkFolder));
        return;
    }

    // The document forgets the file on show first (opening()).
    const RelinkDocument::Result result = m_document.open(P, T);
    if (!result.ok) {
        emit opened(false);
        tell(result.message);
        return;
    }
    m_recentMenu->add(P);
    emit opened(true);
    // The window shows the table; a listener hears that it opened.
    Announcer::announce(&m_window, toQString(AccessibleTexts::Opened).arg(m_document.fileName()));
}

bool FileCommands::save()
{
    if (m_busy)
        return false;
    // Before the command locks the windows.
    if (const QString refusal = m_saveRefusal ? m_saveRefusal() : QString(); !refusal.isEmpty()) {
        tell(refusal);
        return false;
    }
    BusyScope busy(*this);

    const RelinkDocument::Result saved = m_document.save([this](const QString &question) {
        return askQuestion(&m_window, Question{question, {}, MessageIcon::Question,
                                               {Answer::Yes, Answer::No}, Answer::No, Answer::No})
            == Answer::Yes;
    });
    if (!saved.ok) {
        // A question answered No says only that the file was not saved.
        tell(saved.message.isEmpty() ? saved.notice : saved.message);
        return false;
    }
    tell(toQString(CommandTexts::Saved));
    return true;
}

bool FileCommands::maybeSave()
{
    if (!m_document.isModified())
        return true;
    const Answer answer = askQuestion(
        &m_window, Question{toQString(CommandTexts::SaveChangesQuestion).arg(m_document.fileName()), {},
                            MessageIcon::Question, {Answer::Save, Answer::Discard, Answer::Cancel},
                            Answer::Save, Answer::Cancel});
    switch (answer) {
    case Answer::Save:
        return save();
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

void FileCommands::quit()
{
    m_quitPending = true;
    if (m_window.close() && closeOtherWindows())
        QApplication::quit();
}

bool FileCommands::closeOtherWindows() const
{
    // Each asks of its own unsaved changes; the program ends once the last
    // has gone.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::all_of(windows.begin(), windows.end(), [this](QWidget *other) {
        return other == &m_window || other->parentWidget() || !other->isVisible() || !qobject_cast<QMainWindow *>(other)
            || other->close();
    });
}

bool FileCommands::mayClose()
{
    // The tool may be writing into the work folder: empty it once the
    // command has ended.
    if (m_busy) {
        m_closePending = true;
        return false;
    }
    if (!maybeSave()) {
        m_quitPending = false;
        return false;
    }
    m_document.clearWork();
    m_closed = true;
    return true;
}

void FileCommands::endOfCommand()
{
    if (!m_closePending)
        return;
    m_closePending = false;
    if (m_window.close() && m_quitPending)
        QApplication::quit();
}

} // namespace quillmoor
