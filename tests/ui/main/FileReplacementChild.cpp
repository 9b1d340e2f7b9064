// Replaces one file with another through Save's replacement step, for the
// test that kills a Save part-way. Usage: FileReplacementChild SOURCE TARGET.
// Writes "ready" on stdout just before it starts replacing. Exits 0 when
// TARGET was replaced, 1 with the reason on stderr when not, 2 on a wrong
// command line.
#include "FileReplacement.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int ExitReplaced = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

} // namespace

int main(int argc, char **argv)
{
    // For the arguments in the system's own encoding of file names.
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: FileReplacementChild SOURCE TARGET\n", stderr);
        return ExitUsage;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    QString error;
    if (!quillmoor::replaceFile(arguments.at(1), arguments.at(2), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return ExitFailed;
    }
    return ExitReplaced;
}
