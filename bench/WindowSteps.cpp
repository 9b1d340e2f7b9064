/*
 * Times the main window's Open against a fresh window in each iteration. The window is built and
 * settled with the clock stopped, the action and the event processing after it run on the clock,
 * and the check and teardown fall outside it again.
 */
#include "WindowSteps.h"

#include "frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QListView>
#include <QListWidget>

namespace quillmoor::bench {

void settle()
{
    // Layout and update requests already queued are delivered first, so processEvents can handle
    // what they lead to.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::unique_ptr<frmMain> shownWindow(const ProgramInstallation &installation)
{
    auto window = std::make_unique<frmMain>(installation.appDir());
    window->show();
    settle();
    return window;
}

void trigger(frmMain &window, const char *action)
{
    window.findChild<QAction *>(QLatin1String(action))->trigger();
}

bool listsFilled(const frmMain &window, std::int32_t records)
{
    // The first list must hold exactly one row per record, while the second only has to be
    // non-empty.
    return window.findChild<QListView *>(QStringLiteral("List1"))->model()->rowCount() == records
        && window.findChild<QListWidget *>(QStringLiteral("List2"))->count() > 0;
}

void measureOpen(benchmark::State &state, ReplacedDialogs &services, const ProgramInstallation &installation,
                 std::int32_t records)
{
    services.chooser.answer = QString::fromStdString(installation.userFile().string());
    for (auto _ : state) {
        state.PauseTiming();
        installation.emptyWorkFolder();
        auto window = shownWindow(installation);
        state.ResumeTiming();

        trigger(*window, "MnuFileOpen");
        settle();

        state.PauseTiming();
        if (!listsFilled(*window, records))
            state.SkipWithError("Open did not fill both lists");
        // Destroyed while the clock is stopped, so teardown is not counted.
        window.reset();
        state.ResumeTiming();
    }
}

} // namespace quillmoor::bench
