#pragma once

#include <QString>
#include <QStringList>

namespace quillmoor {

// What the editor is asked to do at start: `quillmoor [FILE]`, as a desktop
// starts it for a table the user opens with it. --help and --version print
// and end the program here.
struct CommandLine
{
    // The table to open at start; empty for none.
    QString file;

    // `arguments` as QCoreApplication::arguments() gives them.
    static CommandLine parse(const QStringList &arguments);
};

} // namespace quillmoor
