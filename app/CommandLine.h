#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillmoor {

// What the editor is asked to do at start: `quillmoor [FILE]`, as a desktop
// starts it for a table the user opens with it. Read before the program
// connects to a display, so that --help, --version and a usage error work
// without one.
struct CommandLine
{
    // The table to open at start, made absolute against the folder the
    // program was started from; empty for none.
    QString file;

    // Set when the program is to end at once (--help, --version, a usage
    // error): the text to print and the exit code.
    std::optional<int> exitCode;
    QString output;
    // The text goes to standard error (a usage error), not standard output.
    bool toStandardError = false;

    // `arguments` as QCoreApplication::arguments() gives them; the
    // application's name and version are set first.
    static CommandLine parse(const QStringList &arguments);

    // Prints `output` where it belongs.
    void print() const;
};

} // namespace quillmoor
