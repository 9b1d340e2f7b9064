#pragma once

#include <QStringList>

namespace quillmoor {

// The program's arguments as the system gave them. On Windows that is the
// wide command line: the `argv` of main() is in the ANSI code page there,
// in which a name outside it turns into a look-alike or into '?', so that
// another file, or none, would be opened.
QStringList programArguments(int argc, char *argv[]);

} // namespace quillmoor
