#include "ProgramLook.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    quillmoor::ProgramLook::apply();
    quillmoor::frmMain window;
    window.show();
    return app.exec();
}
