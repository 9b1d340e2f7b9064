#include "FirstPaintHook.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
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
// How often a modal dialog is looked for while Open runs.
constexpr int ModalPollMs = 5;

// The object names of the main window's controls that the hook drives.
constexpr const char *OpenActionName = "MnuFileOpen";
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
    auto *open = m_window->findChild<QAction *>(QLatin1String(OpenActionName));
    if (!open) {
        std::fprintf(stderr, "no Open command in the first window\n");
        endProcess(OpenFailed);
    }
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &FirstPaintHook::answerModal);
    poll->start(ModalPollMs);
    // Returns when the command has ended: the dialog answered, the tool
    // run, the table loaded and both lists filled.
    open->trigger();
    poll->stop();

    const auto *ids = m_window->findChild<QListView *>(QLatin1String(IdListName));
    const auto *teams = m_window->findChild<QListWidget *>(QLatin1String(TeamListName));
    if (!ids || !teams || ids->model()->rowCount() == 0 || teams->count() == 0) {
        std::fprintf(stderr, "Open left a list empty\n");
        endProcess(OpenFailed);
    }
    // The run ends once the ID list has laid out and painted its entries.
    m_idListViewport = ids->viewport();
    m_idListViewport->update();
}

void FirstPaintHook::answerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        dialog->selectFile(m_openPath);
        // Public through QDialog, as an OK click would reach it.
        static_cast<QDialog *>(dialog)->accept();
    } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(box->text()));
        endProcess(MessageBoxShown);
    }
}

// Runs in the program's QApplication constructor.
Q_COREAPP_STARTUP_FUNCTION(installHook)

} // namespace quillmoor::bench
