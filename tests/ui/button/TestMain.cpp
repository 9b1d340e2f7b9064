// The button tests need a QApplication, a fixed theme and no display.
#include "TestPalette.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Listing the tests at build time runs this too, without the tests'
    // environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef QUILLMOOR_TEST_SCALE_FACTOR
    // As on a scaled (high-DPI) screen.
    qputenv("QT_SCALE_FACTOR", QUILLMOOR_TEST_SCALE_FACTOR);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setPalette(quillmoor::test::TestPalette());
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return RUN_ALL_TESTS();
}
