// The recent-files list: a change is written shortly after it is made, at
// once when the list goes, and before another list of the process reads.
#include "RecentFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quillmoor::RecentFiles;

namespace {

const QString Key = QStringLiteral("RecentFiles/files");

// A table's absolute path as this system spells it (on Windows with the
// drive), as the list keeps it.
QString table(const char *name)
{
    return QFileInfo(QStringLiteral("/tables/") + QLatin1String(name)).absoluteFilePath();
}

// A settings file of the test's own.
struct Store
{
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("settings.ini"));
    QSettings settings{file, QSettings::IniFormat};

    // What is on the disk, as a new run would read it.
    QStringList onDisk() const { return QSettings(file, QSettings::IniFormat).value(Key).toStringList(); }
};

TEST(RecentFiles, AChangeIsWrittenAfterADelay)
{
    Store store;
    RecentFiles list(store.settings);
    list.add(table("a.bin"));
    EXPECT_EQ(list.files(), QStringList{table("a.bin")});
    EXPECT_EQ(store.onDisk(), QStringList());

    QElapsedTimer waited;
    waited.start();
    while (store.onDisk().isEmpty() && waited.elapsed() < 10 * RecentFiles::WriteDelayMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(store.onDisk(), QStringList{table("a.bin")});
}

TEST(RecentFiles, AnUnwrittenChangeIsWrittenWhenTheListGoesOrAnotherReads)
{
    Store store;
    {
        RecentFiles list(store.settings);
        list.add(table("a.bin"));
        list.add(table("b.bin"));
    }
    const QStringList both{table("b.bin"), table("a.bin")};
    EXPECT_EQ(store.onDisk(), both);

    RecentFiles first(store.settings);
    first.remove(table("b.bin"));
    EXPECT_EQ(store.onDisk(), both);
    const RecentFiles second(store.settings);
    EXPECT_EQ(second.files(), QStringList{table("a.bin")});
    EXPECT_EQ(store.onDisk(), QStringList{table("a.bin")});

    first.clear();
    first.flush();
    EXPECT_EQ(store.onDisk(), QStringList());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
