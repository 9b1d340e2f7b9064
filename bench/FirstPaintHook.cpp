#include "FirstPaintHook.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace quillmoor::bench {

namespace {

constexpr const char *ReportSizeVariable = "QUILLMOOR_BENCH_REPORT_SIZE";
constexpr const char *OpenVariable = "QUILLMOOR_BENCH_OPEN";
constexpr const char *EditsVariable = "QUILLMOOR_BENCH_EDITS";
constexpr const char *ImportVariable = "QUILLMOOR_BENCH_IMPORT";
// How often a modal dialog is looked for while Open runs.
constexpr int ModalPollMs = 5;

// The object names of the main window's controls that the hook drives.
constexpr const char *OpenActionName = "MnuFileOpen";
constexpr const char *ImportActionName = "MnuImportCsv";
constexpr const char *FirstSoundBoxName = "txt(1)";
constexpr const char *IdListName = "List1";
constexpr const char *TeamListName = "List2";

[[noreturn]] void endProcess(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

void installHook()
{
    auto *hook = new FirstPaintHook(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(hook);
}

} // namespace

FirstPaintHook::FirstPaintHook(QObject *parent)
    : QObject(parent), m_openPath(qEnvironmentVariable(OpenVariable))
{
}

bool FirstPaintHook::eventFilter(QObject *watched, QEvent *event)
{
    if (m_idListViewport && watched == m_idListViewport && event->type() == QEvent::Paint)
        QTimer::singleShot(0, this, [] { endProcess(EXIT_SUCCESS); });
    if (!m_painted && event->type() == QEvent::Paint) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow()) {
            m_painted = true;
            m_window = widget;
            // The window paints its children within the same repaint;
            // a zero timer runs once all of it is done.
            QTimer::singleShot(0, this, &FirstPaintHook::firstPaintDone);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintHook::firstPaintDone()
{
    if (qEnvironmentVariableIsSet(ReportSizeVariable))
        std::printf("%dx%d\n", m_window->width(), m_window->height());
    if (m_openPath.isEmpty())
        endProcess(EXIT_SUCCESS);
    openThenExit();
}

void FirstPaintHook::openThenExit()
{
    // Dialogs are answered while the commands run, until the end.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &FirstPaintHook::answerModal);
    poll->start(ModalPollMs);
    // Returns when the command has ended: the dialog answered, the tool
    // run, the table loaded and both lists filled.
    triggerAnswering(OpenActionName, m_openPath);

    const auto *ids = m_window->findChild<QListView *>(QLatin1String(IdListName));
    const auto *teams = m_window->findChild<QListWidget *>(QLatin1String(TeamListName));
    if (!ids || !teams || ids->model()->rowCount() == 0 || teams->count() == 0) {
        std::fprintf(stderr, "Open left a list empty\n");
        endProcess(OpenFailed);
    }
    if (const int edits = qEnvironmentVariableIntValue(EditsVariable); edits > 0)
        edit(edits);
    if (qEnvironmentVariableIsSet(ImportVariable))
        import();
    // The run ends once the ID list has laid out and painted its entries.
    m_idListViewport = ids->viewport();
    m_idListViewport->update();
}

void FirstPaintHook::edit(int count)
{
    auto *ids = m_window->findChild<QListView *>(QLatin1String(IdListName));
    auto *box = m_window->findChild<QLineEdit *>(QLatin1String(FirstSoundBoxName));
    const int rows = ids->model()->rowCount();
    // Records far apart, each edited once: every edit is an undo step and
    // a record changed since the file was opened.
    for (int i = 0; i < count; ++i) {
        ids->setCurrentIndex(ids->model()->index(int(std::int64_t(i) * 7919 % rows), 0));
        const QString before = box->text();
        box->setText(before == QLatin1String("1511") ? QStringLiteral("1510") : QStringLiteral("1511"));
        if (!box->isEnabled() || box->text() == before) {
            std::fprintf(stderr, "edit %d could not be made\n", i + 1);
            endProcess(ChangeFailed);
        }
    }
    if (!m_window->isWindowModified()) {
        std::fprintf(stderr, "the edits left the table saved\n");
        endProcess(ChangeFailed);
    }
}

void FirstPaintHook::import()
{
    triggerAnswering(ImportActionName, qEnvironmentVariable(ImportVariable));
    // The preview is shown without waiting: it is answered while it shows.
    while (!m_imported)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void FirstPaintHook::triggerAnswering(const char *command, const QString &path)
{
    auto *action = m_window->findChild<QAction *>(QLatin1String(command));
    if (!action) {
        std::fprintf(stderr, "no %s command in the first window\n", command);
        endProcess(OpenFailed);
    }
    m_answerPath = path;
    action->trigger();
}

void FirstPaintHook::answerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        dialog->selectFile(m_answerPath);
        // The one dialog the program keeps may hold on to the file chosen
        // before: the name box says which file is meant.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(m_answerPath);
        // Public through QDialog, as an OK click would reach it.
        static_cast<QDialog *>(dialog)->accept();
    } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(box->text()));
        endProcess(MessageBoxShown);
    } else if (auto *preview = qobject_cast<QDialog *>(modal)) {
        // The import's preview: OK applies it.
        preview->accept();
        m_imported = true;
    }
}

// Runs in the program's QApplication constructor.
Q_COREAPP_STARTUP_FUNCTION(installHook)

} // namespace quillmoor::bench
