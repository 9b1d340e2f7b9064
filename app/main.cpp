#include "CommandLine.h"
#include "ProgramArguments.h"
#include "ProgramLanguage.h"
#include "ProgramLook.h"
#include "RunningMark.h"
#include "StartWindows.h"

#include <QApplication>
#include <QTimer>

namespace {

// The user's language, or the desktop's; English when its files are missing
// or damaged.
void installLanguage()
{
    quillmoor::ProgramLanguage::install(quillmoor::ProgramLanguage::storedChoice(),
                                        quillmoor::ProgramLanguage::folderOf(QCoreApplication::applicationDirPath()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMOOR_VERSION));
    // Before QApplication, which needs a display: an application object that
    // needs none, for the language --help and a usage error speak.
    const auto readCommandLine = [&argc, argv] {
        const QCoreApplication early(argc, argv);
        installLanguage();
        return quillmoor::CommandLine::parse(quillmoor::programArguments(argc, argv));
    };
    const quillmoor::CommandLine line = readCommandLine();
    if (line.exitCode) {
        line.print();
        return *line.exitCode;
    }
    const quillmoor::RunningMark running;
    QApplication app(argc, argv);
    quillmoor::ProgramLook::apply();
    installLanguage();
    quillmoor::StartWindows windows;
    windows.first().show();
    // Changes a crash left unsaved come first: a file named at start then
    // opens beside those restored.
    QTimer::singleShot(0, &windows.first(), [&windows, &line] { windows.start(line.file); });
    return app.exec();
}
