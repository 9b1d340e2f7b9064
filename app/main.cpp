#include "CommandLine.h"
#include "ProgramLook.h"
#include "frmMain.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMOOR_VERSION));
    const quillmoor::CommandLine line = quillmoor::CommandLine::parse(QApplication::arguments());
    quillmoor::ProgramLook::apply();
    quillmoor::frmMain window;
    window.show();
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &window, [&window, &line] { window.openFile(line.file); });
    return app.exec();
}
