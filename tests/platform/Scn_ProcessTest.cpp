// The runner with an application object: real children, the window's
// events flowing during the wait.
#include "ChildProcesses.h"
#include "Scn_Process.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <stdexcept>

using namespace std::chrono_literals;
using quillmoor::ProcessOutcome;
using quillmoor::Scn_Process;
using namespace quillmoor::test;

class Scn_ProcessTest : public QObject
{
    Q_OBJECT

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;

private slots:
    void init()
    {
        // Qt warns when a QProcess is destroyed with its child still running.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(m_dir.isValid());
    }

    void missingProgramReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("absolute path") << QStringLiteral("/nonexistent/zlib/zlibtool.exe");
        QTest::newRow("bare name") << QStringLiteral("quillmoor-no-such-tool");
        QTest::newRow("folder") << QDir::tempPath();
    }
    void missingProgramReturnsAtOnce()
    {
        QFETCH(QString, program);
        QElapsedTimer clock;
        clock.start();
        const ProcessOutcome outcome = Scn_Process().Run_Process(program, {QStringLiteral("-d")});
        QVERIFY(clock.elapsed() < SanityBoundMs);
        QVERIFY(!outcome.started);
        QVERIFY(!outcome.exitedNormally);
        QVERIFY(!outcome.succeeded());
        QVERIFY(!outcome.errorText.isEmpty());
    }

    void notExecutableFileIsNotStarted()
    {
        const QString program = path(QStringLiteral("zlibtool.exe"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
#ifdef Q_OS_WIN
        file.write("not a program\r\n"); // Windows starts only what is built as a program
#else
        file.write("#!/bin/sh\nexit 0\n");
#endif
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        const ProcessOutcome outcome = Scn_Process().Run_Process(program, {});
        QVERIFY(!outcome.started);
        QVERIFY(!outcome.errorText.isEmpty());
    }

    // The window must keep handling events during the wait, and the call must
    // come back as soon as the child has gone, not at some later poll or limit.
    // The child stamps a file as its last act; the bound on the gap between that
    // stamp and the return is generous so that a loaded two-core machine cannot
    // make it flaky, yet far below the 1 s that the child runs.
    void waitKeepsEventsFlowingAndEndsWithTheChild()
    {
        constexpr auto TickInterval = 20ms;
        constexpr int MinTicks = 10; // about 50 are due in 1 s; a blocking wait gets none
        constexpr qint64 ReturnGapBoundMs = 250;

        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(TickInterval);

        const QString endMark = path(QStringLiteral("ended"));
        const ProcessOutcome outcome = Scn_Process().Run_Process(
            Child, {QStringLiteral("sleep"), QStringLiteral("1000"), QStringLiteral("touch"), endMark});
        const QDateTime returned = QDateTime::currentDateTime();
        ticker.stop();

        QVERIFY(outcome.succeeded());
        QVERIFY2(QFileInfo::exists(endMark), "returned before the child ended");
        QVERIFY2(ticks >= MinTicks, qPrintable(QStringLiteral("timer ticked %1 times").arg(ticks)));
        const qint64 gapMs = QFileInfo(endMark).lastModified().msecsTo(returned);
        QVERIFY2(gapMs < ReturnGapBoundMs, qPrintable(QStringLiteral("returned %1 ms late").arg(gapMs)));
    }

    void exitCodeAndStderrReachCaller_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("failure with message")
            << QStringList{"err", "  oops  ", "out", "ignored", "exit", "3"} << 3 << QStringLiteral("oops");
        QTest::newRow("quiet success") << QStringList{"out", "ignored", "exit", "0"} << 0 << QString();
        QTest::newRow("message and success") << QStringList{"err", "note"} << 0 << QStringLiteral("note");
    }
    void exitCodeAndStderrReachCaller()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, exitCode);
        QFETCH(QString, errorText);
        const ProcessOutcome outcome = Scn_Process().Run_Process(Child, steps);
        QVERIFY(outcome.started);
        QVERIFY(outcome.exitedNormally);
        QVERIFY(!outcome.timedOut);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.errorText, errorText);
        QCOMPARE(outcome.succeeded(), exitCode == 0);
    }

    void crashIsNotNormalExit()
    {
        const ProcessOutcome outcome = Scn_Process().Run_Process(
            Child, {QStringLiteral("err"), QStringLiteral("dying"), QStringLiteral("crash")});
        QVERIFY(outcome.started);
        QVERIFY(!outcome.exitedNormally);
        QVERIFY(!outcome.timedOut);
        QVERIFY(!outcome.succeeded());
        QCOMPARE(outcome.errorText, QStringLiteral("dying"));
    }

    // A chatty child must neither block on a full pipe nor fill our memory.
    void chattyChildIsDrainedAndItsStderrCapped()
    {
        const ProcessOutcome outcome = Scn_Process().Run_Process(
            Child, {QStringLiteral("flood-out"), QStringLiteral("4000000"), QStringLiteral("flood-err"),
                    QStringLiteral("1000000")});
        QVERIFY(outcome.succeeded());
        QCOMPARE(outcome.errorText.size(), Scn_Process::StderrKeepLimit);
        QCOMPARE(outcome.errorText.count(QLatin1Char('e')), Scn_Process::StderrKeepLimit);
    }

    // Each argument must arrive as one, byte for byte: nothing is joined into a
    // command line, split again, unquoted or expanded. The program's own path
    // has a space in it, as the application folder may.
    void argumentsArriveUnchanged()
    {
        const QString program =
            path(QStringLiteral("zlib tool/the tool") + QFileInfo(Child).completeSuffix().prepend(u'.'));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("zlib tool")));
        QVERIFY(QFile::copy(Child, program));

        const QStringList passed = {
            QStringLiteral("C:\\Quillmoor folder\\zlib\\temp\\Unnamed 1855"),
            QStringLiteral("-d"),
            QStringLiteral("a b"),
            QStringLiteral("q\"uote"),
            QStringLiteral("it's"),
            QStringLiteral("\"\"quoted twice\"\""),
            QString(),
            QStringLiteral("$HOME"),
            QStringLiteral("*"),
            QStringLiteral("x; exit 9"),
            QStringLiteral("line\nbreak"),
            QStringLiteral("\\\""),
            QStringLiteral("z\u00F3\u0142w"),
        };
        const QString out = path(QStringLiteral("argv"));
        const ProcessOutcome outcome = Scn_Process().Run_Process(
            program, QStringList{QStringLiteral("argv"), out} + passed);
        QVERIFY(outcome.succeeded());

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList received = QString::fromUtf8(file.readAll()).split(QLatin1Char('\0'));
        QCOMPARE(received.takeLast(), QString()); // after the last terminator
        QCOMPARE(received, passed);
    }

    void timeLimitEndsHangingChild()
    {
        Scn_Process runner;
        runner.setTimeLimit(300ms);
        const QString pidFile = path(QStringLiteral("pid"));
        QElapsedTimer clock;
        clock.start();
        const ProcessOutcome outcome = runner.Run_Process(Child, hangingChild(pidFile));
        const qint64 elapsedMs = clock.elapsed();

        QVERIFY(outcome.started);
        QVERIFY(outcome.timedOut);
        QVERIFY(!outcome.exitedNormally);
        QVERIFY(!outcome.succeeded());
        QVERIFY(elapsedMs >= 300);
        QVERIFY2(elapsedMs < SanityBoundMs, qPrintable(QStringLiteral("took %1 ms").arg(elapsedMs)));
        QVERIFY(processGone(readPid(pidFile)));
    }

    // A handler that runs during the wait may start another run; each call
    // must still report its own child, whichever ends first.
    void nestedRunsReportTheirOwnChildren()
    {
        ProcessOutcome inner;
        QTimer::singleShot(50ms, this, [&inner] {
            inner = Scn_Process().Run_Process(Child, {"sleep", "600", "err", "inner", "exit", "5"});
        });
        const ProcessOutcome outer = Scn_Process().Run_Process(
            Child, {"sleep", "200", "err", "outer", "exit", "4"});

        QVERIFY(inner.exitedNormally);
        QCOMPARE(inner.exitCode, 5);
        QCOMPARE(inner.errorText, QStringLiteral("inner"));
        QVERIFY(outer.exitedNormally);
        QVERIFY(!outer.timedOut);
        QCOMPARE(outer.exitCode, 4);
        QCOMPARE(outer.errorText, QStringLiteral("outer"));
    }

    // An exception from a handler that runs during the wait is the caller's
    // to see, after the child is gone; in a nested run it passes through both
    // calls, each ending its own child.
    void handlerExceptionReachesTheCallerAfterTheChildIsGone_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::newRow("thrown during the wait") << false;
        QTest::newRow("thrown during a nested run's wait") << true;
    }
    void handlerExceptionReachesTheCallerAfterTheChildIsGone()
    {
        QFETCH(bool, nested);
        const QString outerPid = path(QStringLiteral("outer"));
        const QString innerPid = path(QStringLiteral("inner"));
        // Once the children have written their pids, so that there is one to
        // check: a child may be slow to start on a loaded machine.
        const QStringList pidFiles = nested ? QStringList{outerPid, innerPid} : QStringList{outerPid};
        QTimer throwOnceWritten;
        throwOnceWritten.setInterval(20ms);
        connect(&throwOnceWritten, &QTimer::timeout, this, [&] {
            for (const QString &pidFile : pidFiles) {
                if (readPid(pidFile) == 0)
                    return;
            }
            throwOnceWritten.stop();
            throw std::runtime_error("handler failed");
        });
        throwOnceWritten.start();
        if (nested) {
            QTimer::singleShot(0, this, [=] { Scn_Process().Run_Process(Child, hangingChild(innerPid)); });
        }
        // Qt warns as each event loop passes the exception on.
        const QRegularExpression passedOn(QStringLiteral("^Qt has caught an exception"));
        for (int loop = 0; loop < (nested ? 2 : 1); ++loop)
            QTest::ignoreMessage(QtWarningMsg, passedOn);
        QElapsedTimer clock;
        clock.start();
        QString caught;
        try {
            Scn_Process().Run_Process(Child, hangingChild(outerPid));
        } catch (const std::runtime_error &error) {
            caught = QString::fromUtf8(error.what());
        }
        QCOMPARE(caught, QStringLiteral("handler failed"));
        QVERIFY(clock.elapsed() < SanityBoundMs);
        QVERIFY(processGone(readPid(outerPid)));
        if (nested)
            QVERIFY(processGone(readPid(innerPid)));
    }

    // Quitting the application, as the Quit command does while a run waits (or
    // just before one starts), must not leave the child running behind it.
    void quittingApplicationEndsTheChild_data()
    {
        QTest::addColumn<bool>("quitFirst");
        QTest::newRow("quit during the wait") << false;
        QTest::newRow("quit before the call") << true;
    }
    void quittingApplicationEndsTheChild()
    {
        QFETCH(bool, quitFirst);
        const QString pidFile = path(QStringLiteral("pid"));
        ProcessOutcome outcome;
        bool returned = false;
        QElapsedTimer clock;

        QTimer::singleShot(0, this, [&] {
            if (quitFirst)
                QCoreApplication::quit();
            clock.start();
            outcome = Scn_Process().Run_Process(Child, hangingChild(pidFile));
            returned = true;
        });
        if (!quitFirst)
            QTimer::singleShot(300ms, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        QVERIFY(returned);
        QVERIFY(clock.elapsed() < SanityBoundMs);
        QVERIFY(outcome.started);
        QVERIFY(!outcome.exitedNormally);
        QVERIFY(!outcome.timedOut);
        const qint64 pid = readPid(pidFile);
        QVERIFY(pid == 0 || processGone(pid)); // killed at once, it may not have written it
    }

    // The application's loop has run and quit above; runs must wait as before.
    void runsWaitAgainAfterTheApplicationLoopEnded()
    {
        const ProcessOutcome outcome = Scn_Process().Run_Process(
            Child, {QStringLiteral("sleep"), QStringLiteral("200"), QStringLiteral("exit"), QStringLiteral("7")});
        QVERIFY(outcome.exitedNormally);
        QCOMPARE(outcome.exitCode, 7);
    }
};

QTEST_MAIN(Scn_ProcessTest)
#include "Scn_ProcessTest.moc"
