// The widget tests need a QApplication (and its event loop, for results
// that come back from other threads), and no display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Listing the tests at build time runs this too, without the tests'
    // environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
