/*
 * Checks that a commentary folder is remembered for each relink file and taken up again when that
 * file is opened. The settings tests write through one QSettings and read back through the same or
 * a later one on the same scratch file. The last test puts a CommentaryFolder on top of such
 * settings: setting the relink file looks its folder up, choosing a folder stores it, and the
 * changed signal reports the path each time.
 */
#include "CommentaryFolder.h"
#include "CommentaryFolderSettings.h"

#include "../core/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

QString text(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

// The program's settings in a scratch file, opened anew as by a later run.
class SettingsFile
{
public:
    QString path() const { return text(m_dir / "Quillmoor.ini"); }
    std::unique_ptr<QSettings> open() const { return std::make_unique<QSettings>(path(), QSettings::IniFormat); }

private:
    TempDir m_dir;
};

TEST(CommentaryFolderSettings, EachRelinkFileKeepsItsOwnFolderAcrossRuns)
{
    const SettingsFile file;
    // Names the settings could take for groups, escapes or each other.
    const std::vector<std::pair<QString, QString>> pairs{
        {QStringLiteral("/games/en/Unnamed_1855"), QStringLiteral("/sounds/en")},
        {QStringLiteral("/games/en/Unnamed_1856"), QStringLiteral("/sounds/de")},
        {QStringLiteral("/games/a%2Fb/relink"), QStringLiteral("/sounds/percent")},
        {QStringLiteral("/games/a/b/relink"), QStringLiteral("/sounds/slashes")},
        {QStringLiteral("/games/ż ółw;=#[x]/relink.bin"), QStringLiteral("/sounds/Łódź")},
    };
    {
        // The inner block is the first run: destroying the QSettings at its end writes the changes
        // to the file before the second one opens it.
        const auto store = file.open();
        CommentaryFolderSettings settings(*store);
        for (const auto &[relink, folder] : pairs)
            settings.setFolderFor(relink, folder);
    }
    const auto store = file.open();
    const CommentaryFolderSettings settings(*store);
    // Read back only after all are stored, so that two files sharing one key would show as a wrong
    // folder. The paths with a%2Fb and a/b would do so if a slash were escaped but the percent
    // sign were not.
    for (const auto &[relink, folder] : pairs)
        EXPECT_EQ(settings.folderFor(relink), folder) << relink.toStdString();
#ifdef Q_OS_WIN
    EXPECT_EQ(settings.folderFor(QStringLiteral("/games/en/unnamed_1855")), QStringLiteral("/sounds/en"))
        << "the same file on a system whose names ignore their case";
#else
    EXPECT_EQ(settings.folderFor(QStringLiteral("/games/en/unnamed_1855")), QString())
        << "another file on a system whose names keep their case";
#endif
    // A slash in a QSettings key opens a group, so a path stored unescaped outside the group would
    // add a name here.
    EXPECT_EQ(store->childGroups(), QStringList{CommentaryFolderSettings::group()})
        << "nothing outside the group of its own";
}

TEST(CommentaryFolderSettings, AFileIsKnownByItsAbsolutePathAndAnEmptyFolderForgetsIt)
{
    const SettingsFile file;
    const auto store = file.open();
    CommentaryFolderSettings settings(*store);
    const QString relink = QDir::current().absoluteFilePath(QStringLiteral("tables/relink.bin"));

    // Stored under a relative, roundabout spelling and looked up by the absolute one: both have to
    // come down to the same key.
    settings.setFolderFor(QStringLiteral("tables/../tables/./relink.bin"), QStringLiteral("/sounds"));
    EXPECT_EQ(settings.folderFor(relink), QStringLiteral("/sounds"));
    settings.setFolderFor(relink, {});
    EXPECT_EQ(settings.folderFor(QStringLiteral("tables/relink.bin")), QString());
    settings.setFolderFor({}, QStringLiteral("/sounds"));
    EXPECT_EQ(settings.folderFor({}), QString()) << "no file, nothing kept";
}

// A folder chosen, as the program keeps it: absolute as this system spells
// it (on Windows with the drive).
QString chosen(const char *folder)
{
    return QDir::cleanPath(QFileInfo(QString::fromUtf8(folder)).absoluteFilePath());
}

TEST(CommentaryFolder, TakesUpEachFilesFolderAndChoosesOnlyForAnOpenFile)
{
    const SettingsFile file;
    const auto store = file.open();
    CommentaryFolderSettings settings(*store);
    settings.setFolderFor(QStringLiteral("/t/english.bin"), QStringLiteral("/s/english"));
    CommentaryFolder folder(settings);
    // The spy watches from before the first call, so a signal sent by the refused choice would be
    // counted too.
    QSignalSpy changed(&folder, &CommentaryFolder::changed);

    EXPECT_FALSE(folder.choose(QStringLiteral("/s/any"))) << "no file is open";
    EXPECT_FALSE(folder.isChosen());

    folder.setRelinkFile(QStringLiteral("/t/english.bin"));
    EXPECT_EQ(folder.path(), QStringLiteral("/s/english"));
    // This file has nothing stored, so the folder of the file before it must not stay in place.
    folder.setRelinkFile(QStringLiteral("/t/german.bin"));
    EXPECT_FALSE(folder.isChosen()) << "a file without a folder offers no sounds";
    ASSERT_TRUE(folder.choose(QStringLiteral("/s/german/../german")));
    EXPECT_EQ(folder.path(), chosen("/s/german"));
    EXPECT_EQ(settings.folderFor(QStringLiteral("/t/german.bin")), chosen("/s/german"));
    folder.setRelinkFile({});
    EXPECT_FALSE(folder.isChosen());

    // One entry for each real change, in order: the stored folder, none for the second file, the
    // chosen one, none once the file is closed. The refused choice adds nothing.
    const QStringList seen{QStringLiteral("/s/english"), QString(), chosen("/s/german"), QString()};
    ASSERT_EQ(changed.size(), seen.size());
    for (qsizetype i = 0; i < seen.size(); ++i)
        EXPECT_EQ(changed.at(i).at(0).toString(), seen.at(i));
}

} // namespace
