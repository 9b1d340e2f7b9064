// The program's settings store: a settings file past its bound is neither
// read nor written over, and the program is told where it is.
#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quillmoor;

// Each case runs in a process of its own (gtest_discover_tests), so the
// configuration folder set here is the one the store sees first.
class ProgramSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "on Windows the settings are kept in the registry: there is no settings file to bound";
#endif
        ASSERT_TRUE(home.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("Quillmoor"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config/Quillmoor"))));
    }
    QString file() const { return home.filePath(QStringLiteral("config/Quillmoor/Quillmoor.conf")); }
    void writeSettings(qint64 padTo) const
    {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[Recent]\nfile=/tables/a.bin\n");
        if (padTo > out.size()) {
            ASSERT_TRUE(out.resize(padTo));
        }
    }

    QTemporaryDir home;
};

TEST_F(ProgramSettingsTest, AFileWithinTheBoundIsRead)
{
    writeSettings(MaxSettingsFileSize);
    EXPECT_EQ(programSettings()->value(QStringLiteral("Recent/file")).toString(), QStringLiteral("/tables/a.bin"));
    EXPECT_TRUE(settingsNotice().isEmpty());
}

TEST_F(ProgramSettingsTest, AFilePastTheBoundIsNeitherReadNorWrittenAndIsNamedOnce)
{
    writeSettings(MaxSettingsFileSize + 1);
    QFile original(file());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();

    for (int run = 0; run < 2; ++run) {
        const std::unique_ptr<QSettings> settings = programSettings();
        EXPECT_FALSE(settings->contains(QStringLiteral("Recent/file")));
        settings->setValue(QStringLiteral("Recent/other"), 1);
        settings->sync();
    }
    EXPECT_TRUE(settingsNotice().contains(QDir::toNativeSeparators(file()))) << settingsNotice().toStdString();
    original.seek(0);
    EXPECT_EQ(original.readAll(), before);
}

} // namespace
