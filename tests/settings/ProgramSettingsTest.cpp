// The program's settings store: a settings file past its bound, or one that
// is no file, is neither read nor written over, and the program is told
// where it is and why.
#include "NonRegularInputs.h"
#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quillmoor;
using quillmoor::test::NonRegularInput;
using quillmoor::test::nonRegularInputs;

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

// Each is refused by looking at it, never opened: a pipe with no writer
// would hold the start for ever, a device would be read without end.
class SettingsThatAreNoFile : public ProgramSettingsTest, public ::testing::WithParamInterface<NonRegularInput>
{
};

TEST_P(SettingsThatAreNoFile, AreNeitherReadNorWrittenAndAreNamedWithWhatTheyAre)
{
    const std::filesystem::path settingsFile = file().toStdString();
    const std::filesystem::path made = GetParam().make(settingsFile.parent_path());
    if (made.empty())
        GTEST_SKIP() << "this system cannot make a " << GetParam().name;
    // What is made elsewhere (the system's own device) is reached by a link.
    const bool systemsOwn = made.parent_path() != settingsFile.parent_path();
    // A store that wrote through a link to a device would put a file in the
    // device's place when run as root: only what the test made is written.
    const bool mayWrite = !systemsOwn && !std::filesystem::is_symlink(made);
    std::error_code error;
    if (systemsOwn)
        std::filesystem::create_symlink(made, settingsFile, error);
    else
        std::filesystem::rename(made, settingsFile, error);
    ASSERT_FALSE(error) << error.message();
    const auto kind = std::filesystem::symlink_status(settingsFile).type();

    const std::unique_ptr<QSettings> settings = programSettings();
    EXPECT_FALSE(settings->contains(QStringLiteral("Recent/file")));
    if (mayWrite) {
        settings->setValue(QStringLiteral("Recent/other"), 1);
        settings->sync();
    }

    QString reason = QString::fromLatin1(GetParam().reason) + QLatin1Char('.');
    reason[0] = reason[0].toUpper();
    EXPECT_EQ(settingsNotice(), QStringLiteral("The settings file ") + QDir::toNativeSeparators(file())
                                    + QStringLiteral(" was not read: ") + reason
                                    + QStringLiteral(" Quillmoor starts with its defaults and keeps no settings "
                                                     "of this run."));
    EXPECT_EQ(std::filesystem::symlink_status(settingsFile).type(), kind);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SettingsThatAreNoFile, ::testing::ValuesIn(nonRegularInputs()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
