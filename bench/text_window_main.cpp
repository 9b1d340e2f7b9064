// The fair floor of start-up: a Qt program whose window of the given size
// shows what the editor's first paint cannot do without, a bold label and a
// list of the 332 team names, in the main window's fonts, so that it loads
// fontconfig, the fonts and a list model as the editor must.
//   bench_text_window WIDTH HEIGHT
#include "TeamTable.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <cstdlib>

using namespace quillmoor;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool widthOk = false;
    bool heightOk = false;
    const int width = arguments.value(1).toInt(&widthOk);
    const int height = arguments.value(2).toInt(&heightOk);
    if (arguments.size() != 3 || !widthOk || !heightOk || width <= 0 || height <= 0)
        return EXIT_FAILURE;
    WindowFonts::installFontSubstitutes();
    QApplication::setFont(WindowFonts::defaultFont());
    QWidget window;
    window.setFixedSize(width, height);
    auto *label = new QLabel(QStringLiteral("Team name"), &window);
    label->setFont(WindowFonts::arialBold());
    label->move(8, 8);
    auto *names = new QListWidget(&window);
    names->setGeometry(8, 32, width / 2 - 16, height - 40);
    for (const TeamRow &row : TeamTable)
        names->addItem(QString::fromStdU16String(std::u16string(row.name)));
    window.show();
    return QApplication::exec();
}
