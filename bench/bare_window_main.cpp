// The floor of start-up and of memory: a bare Qt program that shows one
// empty window of the given size.
//   bench_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

#include <cstdlib>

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
    QWidget window;
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
