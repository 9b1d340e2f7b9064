// Without an application object no event loop can run; the runner must then
// still wait for its child and honour the time limit instead of spinning.
#include "ChildProcesses.h"
#include "Scn_Process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using quillmoor::ProcessOutcome;
using quillmoor::Scn_Process;
using namespace quillmoor::test;

namespace {

TEST(Scn_ProcessWithoutApplication, WaitsForTheChild)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const ProcessOutcome outcome = Scn_Process().Run_Process(
        Child, {"sleep", "200", "err", "oops", "exit", "3"});
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.exitedNormally);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.errorText, QStringLiteral("oops"));
}

// Without an application there is no loop to run, and so nothing for Qt to
// complain about on stderr.
TEST(Scn_ProcessWithoutApplication, PrintsNothing)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            messages.append(text);
        });
    Scn_Process runner;
    runner.setTimeLimit(200ms);
    runner.Run_Process(Child, {QStringLiteral("exit"), QStringLiteral("0")});
    runner.Run_Process(Child, {QStringLiteral("sleep"), QStringLiteral("30000")});
    runner.Run_Process(QStringLiteral("/nonexistent/zlibtool"), {});
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST(Scn_ProcessWithoutApplication, TimeLimitEndsHangingChild)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    Scn_Process runner;
    runner.setTimeLimit(300ms);
    QElapsedTimer clock;
    clock.start();
    const ProcessOutcome outcome = runner.Run_Process(Child, hangingChild(pidFile));
    EXPECT_LT(clock.elapsed(), SanityBoundMs);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_FALSE(outcome.exitedNormally);

    const qint64 pid = readPid(pidFile);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(processGone(pid));
}

} // namespace
