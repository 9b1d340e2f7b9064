#include "ProcessRunner.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <new>
#include <limits>

namespace quillmoor {

namespace {

// A killed child dies at once; this bound only matters for one stuck in the kernel.
constexpr int KilledChildWaitMs = 5'000;

#ifdef Q_OS_WIN
// Process-creation flag that keeps a console tool from opening a console window.
constexpr unsigned long CreateNoWindowFlag = 0x08000000;
#endif

void applyWindowStyle(QProcess &process, int WindowStyle)
{
#ifdef Q_OS_WIN
    if (WindowStyle == ProcessRunner::HiddenWindowStyle) {
        process.setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments *args) { args->flags |= CreateNoWindowFlag; });
    }
#else
    // Elsewhere a command-line tool opens no window of its own.
    Q_UNUSED(process);
    Q_UNUSED(WindowStyle);
#endif
}

// QProcess::waitForFinished's "wait for ever"; the limit timer is then not started.
constexpr int NoLimitMs = -1;

int timeLimitMs(std::chrono::milliseconds limit)
{
    if (limit <= std::chrono::milliseconds::zero())
        return NoLimitMs;
    return static_cast<int>(std::min<std::chrono::milliseconds::rep>(
        limit.count(), std::numeric_limits<int>::max()));
}

// Reading everything keeps the pipe from filling up and blocking the child;
// keeping only the first part keeps a chatty child from exhausting memory.
void drainStderr(QProcess &process, QByteArray &kept)
{
    const QByteArray chunk = process.readAllStandardError();
    kept.append(chunk.left(std::max<qsizetype>(0, ProcessRunner::StderrKeepLimit - kept.size())));
}

// Waits with the application's events flowing until the child ends or the
// limit is reached; true when the limit was reached. An exception thrown by
// a handler during the wait comes out of here.
bool waitWithEvents(QProcess &process, int limitMs)
{
    bool limitReached = false;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        limitReached = true;
        loop.quit();
    });
    if (limitMs != NoLimitMs)
        limit.start(limitMs);
    loop.exec();
    return limitReached;
}

void endChild(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(KilledChildWaitMs);
}

// Fills in how the ended (or never started) child went.
void describeEnd(QProcess &process, QByteArray &stderrKept, ProcessOutcome &outcome)
{
    if (!outcome.started) {
        outcome.errorText = process.errorString();
        return;
    }
    drainStderr(process, stderrKept);
#ifdef Q_OS_WIN
    // The tool writes UTF-8 where its output is no console (Windows' own
    // reasons, in any language).
    outcome.errorText = QString::fromUtf8(stderrKept).trimmed();
#else
    outcome.errorText = QString::fromLocal8Bit(stderrKept).trimmed();
#endif
    outcome.exitedNormally = !outcome.timedOut && process.state() == QProcess::NotRunning
                             && process.exitStatus() == QProcess::NormalExit;
    if (outcome.exitedNormally)
        outcome.exitCode = process.exitCode();
}

} // namespace

ProcessOutcome ProcessRunner::run(const QString &program, const QStringList &arguments,
                           int WindowStyle)
{
    ProcessOutcome outcome;
    std::exception_ptr handlerError;
    try {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        applyWindowStyle(process, WindowStyle);

        QByteArray stderrKept;
        QObject::connect(&process, &QProcess::started, &process, [&] { outcome.started = true; });
        QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&] {
            // Runs inside the wait, where whatever it threw would count as
            // a handler's exception; without memory to keep it, stderr is lost.
            try {
                drainStderr(process, stderrKept);
            } catch (const std::bad_alloc &) {
            }
        });

        process.start();
        // A start can fail before any wait begins; a quit() issued then would be lost.
        if (process.state() != QProcess::NotRunning) {
            const int limitMs = timeLimitMs(m_timeLimit);
            if (QCoreApplication::instance() == nullptr) {
                // No event loop runs without an application object: wait blocking.
                outcome.timedOut = !process.waitForFinished(limitMs)
                                   && process.state() != QProcess::NotRunning;
            } else {
                try {
                    outcome.timedOut = waitWithEvents(process, limitMs)
                                       && process.state() != QProcess::NotRunning;
                } catch (...) {
                    handlerError = std::current_exception();
                }
            }
        }

        // Still running: the limit was reached, the application is quitting
        // or a handler threw.
        endChild(process);
        // A handler's exception is the caller's news, not an outcome.
        if (!handlerError)
            describeEnd(process, stderrKept, outcome);
    } catch (...) {
        // An allocation failure of the runner's own; leaving the scope has
        // already ended the child.
        outcome.exitedNormally = false;
    }
    if (handlerError)
        std::rethrow_exception(handlerError);
    return outcome;
}

} // namespace quillmoor
