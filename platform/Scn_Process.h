#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace quillmoor {

// What became of one run of an external program.
struct ProcessOutcome
{
    bool started = false;     // the program could be started at all
    bool exitedNormally = false; // it ended by itself (not crashed, not killed)
    bool timedOut = false;    // it ran past the time limit and was ended
    int exitCode = -1;        // meaningful when exitedNormally
    QString errorText;        // what it wrote on stderr, or why it did not start

    bool succeeded() const { return started && exitedNormally && !timedOut && exitCode == 0; }
};

// Runs a program and waits for it while the window's events keep flowing.
class Scn_Process
{
public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{60'000};

    // Starts `program` with `arguments` as a list (no shell, no quoting) and
    // returns once it has ended. WindowStyle 0: no window is shown for it.
    // A program that cannot be started returns at once; one that runs past
    // the time limit is ended and reported as timed out. Never throws.
    ProcessOutcome Run_Process(const QString &program, const QStringList &arguments,
                               int WindowStyle = 0);

    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }

private:
    std::chrono::milliseconds m_timeLimit = DefaultTimeLimit;
};

} // namespace quillmoor
