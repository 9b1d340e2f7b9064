#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace quillmoor {

// What became of one run of an external program.
struct ProcessOutcome
{
    bool started = false;        // the program could be started at all
    bool exitedNormally = false; // it ended by itself (not crashed, not killed)
    bool timedOut = false;       // it ran past the time limit and was ended
    int exitCode = -1;           // meaningful when exitedNormally
    QString errorText;           // its stderr (trimmed, capped), or why it did not start

    bool succeeded() const { return started && exitedNormally && !timedOut && exitCode == 0; }
};

// Runs a program and waits for it while the window's events keep flowing.
//
// The wait is a local event loop on the caller's thread, so repaints, clicks
// and menu commands are handled while the program runs. A handler that runs
// meanwhile may call run() again; the nested call finishes first, and
// the outer call returns after it even if its own program ended earlier.
// If the application is told to quit during the wait (or was already told
// before the call), the wait stops at once and the program is killed and
// waited for: it is reported as started, not exited normally, not timed out.
// Whatever happens, no child of this call is left running when it returns.
// Without a QCoreApplication no events can flow: the call then simply blocks
// until the program ends or the time limit is reached, and makes no event
// loop or timer (so Qt has nothing to warn about).
//
// Exceptions: the runner never throws on its own account; a failure of its
// own (even running out of memory) ends the call with an outcome. An
// exception thrown by a handler that runs during the wait is not the tool's
// failure: the child is killed and waited for, and the exception then
// propagates to the caller unchanged.
class ProcessRunner
{
public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{60'000};
    static constexpr int HiddenWindowStyle = 0;
    // How much of the program's stderr is kept; the rest is read and dropped.
    static constexpr qsizetype StderrKeepLimit = 64 * 1024;

    // Starts `program` with `arguments` as a list, never through a shell, so
    // each argument reaches the program unchanged, spaces and quotes included.
    // HiddenWindowStyle: no window (no console on Windows) is shown for it;
    // any other value leaves that to the system. Its stdin is empty and its
    // stdout is discarded. Returns once it has ended. A program that cannot
    // be started returns at once with started false and errorText saying why;
    // one that runs past the time limit is killed and reported as timed out.
    // Throws only what a handler threw during the wait (see above).
    ProcessOutcome run(const QString &program, const QStringList &arguments,
                       int WindowStyle = HiddenWindowStyle);

    // A limit of zero or less means no limit.
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }

private:
    std::chrono::milliseconds m_timeLimit = DefaultTimeLimit;
};

} // namespace quillmoor
