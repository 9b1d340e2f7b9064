// Each document works in its own locked area of the shared work folder: two
// documents never touch each other's work files, and a start clears away
// only the areas whose holder is gone.
#include "OpenedTable.h"
#include "WorkAreaLock.h"

#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <QDir>

#include <filesystem>
#include <iostream>

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

std::vector<RelinkRecord> otherRecords()
{
    return {record(44, 1, 300, 301, 300), record(45, 0, 310, 311, 310)};
}

// Same names in two folders, open at once in one program folder.
TEST(WorkArea, TwoDocumentsKeepTheirWorkFilesApart)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.userFolder()).mkpath(QStringLiteral("A")));
    ASSERT_TRUE(QDir(folder.userFolder()).mkpath(QStringLiteral("B")));
    const QString fileA = folder.userFile(QStringLiteral("A/relink.bin"));
    const QString fileB = folder.userFile(QStringLiteral("B/relink.bin"));
    ASSERT_TRUE(folder.writeCompressed(fileA, sampleRecords()));
    ASSERT_TRUE(folder.writeCompressed(fileB, otherRecords()));
    {
        RelinkDocument a(folder.appDir());
        ASSERT_TRUE(a.open(fileA, QStringLiteral("relink.bin")).ok);
        // A start beside a working document leaves its area alone.
        RelinkDocument b(folder.appDir());
        ASSERT_TRUE(b.open(fileB, QStringLiteral("relink.bin")).ok);
        EXPECT_NE(a.workAreaPath(), b.workAreaPath());
        EXPECT_EQ(a.table().Records(), sampleRecords());
        EXPECT_EQ(b.table().Records(), otherRecords());

        ASSERT_TRUE(a.editValues(1, 0, 1510, 1600, 1));
        ASSERT_TRUE(b.editValues(0, 1, 320, 301, 1));
        ASSERT_TRUE(b.save(answerNo).ok);
        // B's Save empties its own area only.
        EXPECT_EQ(QDir(a.workAreaPath()).entryList(QDir::Files, QDir::Name),
                  (QStringList{"relink.bin", "relink.bin.unzlib"}));
        ASSERT_TRUE(a.save(answerNo).ok);

        EXPECT_EQ(folder.expand(fileA), relinkTable(OpenedTable::editedRecords()));
        std::vector<RelinkRecord> editedB = otherRecords();
        editedB[0].FirstValue = editedB[0].ThreeValue = 320;
        EXPECT_EQ(folder.expand(fileB), relinkTable(editedB));
        EXPECT_EQ(folder.workFiles(), QStringList());
    }
    // Empty areas go with their documents.
    EXPECT_EQ(folder.workAreas(), QStringList());
}

// A child editor holding an area; killed, it leaves the area as a crash
// would.
struct AreaHolder
{
    explicit AreaHolder(const QString &workFolder)
    {
        process.start(QStringLiteral(QUILLMOOR_DOCUMENT_CHILD),
                      {QStringLiteral("hold-area"), workFolder});
        if (process.waitForReadyRead(30'000))
            area = QString::fromLocal8Bit(process.readLine()).trimmed();
    }
    ~AreaHolder()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(30'000))
            process.kill();
    }
    AreaHolder(const AreaHolder &) = delete;
    AreaHolder &operator=(const AreaHolder &) = delete;

    void die()
    {
        process.kill();
        process.waitForFinished(30'000);
    }

    QProcess process;
    QString area;
};

bool setAge(const QString &path, int seconds)
{
#ifdef Q_OS_WIN
    // A folder too: it is opened for its attributes alone.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER then{};
    then.LowPart = now.dwLowDateTime;
    then.HighPart = now.dwHighDateTime;
    then.QuadPart -= ULONGLONG(seconds) * 10'000'000; // 100-nanosecond steps
    const FILETIME time{then.LowPart, then.HighPart};
    const bool set = SetFileTime(file, nullptr, &time, &time);
    CloseHandle(file);
    return set;
#else
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
#endif
}

// A link to a folder; on Windows a folder's symbolic link (QFile::link
// makes a shortcut file there).
bool linkFolder(const QString &folder, const QString &link)
{
#ifdef Q_OS_WIN
    std::error_code error;
    std::filesystem::create_directory_symlink(folder.toStdWString(), link.toStdWString(), error);
    return !error;
#else
    return QFile::link(folder, link);
#endif
}

bool makeFolderWithFile(const QString &folder)
{
    return QDir().mkpath(folder) && writeAll(folder + QStringLiteral("/relink.bin"), "work copy");
}

// What a start clears in the work folder and what it leaves.
TEST(WorkArea, AStartRemovesOnlyAbandonedAreasAndTheToolsLeftovers)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString work = folder.workFolder();
    AreaHolder live(work);
    AreaHolder gone(work);
    ASSERT_TRUE(live.area.startsWith(work)) << live.area.toStdString();
    ASSERT_TRUE(gone.area.startsWith(work)) << gone.area.toStdString();
    gone.die();

    // An area without a lock may be one a window is just making.
    ASSERT_TRUE(makeFolderWithFile(work + QStringLiteral("window-1-1")));
    ASSERT_TRUE(makeFolderWithFile(work + QStringLiteral("window-2-1")));
    ASSERT_TRUE(setAge(work + QStringLiteral("window-2-1"), 120));
    ASSERT_TRUE(makeFolderWithFile(work + QStringLiteral("window-notes")));
    ASSERT_TRUE(setAge(work + QStringLiteral("window-notes"), 120));
    // A link named like an old area leads to a folder of someone else's.
    const QString elsewhere = folder.appDir() + QStringLiteral("elsewhere");
    ASSERT_TRUE(makeFolderWithFile(elsewhere));
    ASSERT_TRUE(setAge(elsewhere, 120));
    const bool linked = linkFolder(elsewhere, work + QStringLiteral("window-3-1"));
#ifdef Q_OS_WIN
    // Windows makes links only for users with the right to (Wine for none):
    // without it that case goes untried.
    if (!linked)
        std::cout << "[   NOTE   ] this user may not make a folder link: the link case is not tried\n";
#else
    ASSERT_TRUE(linked);
#endif
    ASSERT_TRUE(writeAll(work + QStringLiteral(".zlibtool-0123456789abcdef.tmp"), "half"));
    ASSERT_TRUE(writeAll(work + QStringLiteral(".zlibtool-0123.tmp"), "not the tool's"));

    const RelinkDocument starting(folder.appDir());

    const struct
    {
        QString path;
        bool kept;
    } expected[] = {
        {live.area + QStringLiteral("relink.bin"), true},
        {gone.area, false},
        {work + QStringLiteral("window-1-1/relink.bin"), true},
        {work + QStringLiteral("window-2-1"), false},
        {work + QStringLiteral("window-notes/relink.bin"), true},
        {elsewhere + QStringLiteral("/relink.bin"), true},
        {work + QStringLiteral(".zlibtool-0123456789abcdef.tmp"), false},
        {work + QStringLiteral(".zlibtool-0123.tmp"), true},
    };
    for (const auto &entry : expected)
        EXPECT_EQ(QFileInfo::exists(entry.path), entry.kept) << entry.path.toStdString();
}

// A window of an earlier version holds its area through QLockFile, whose
// lock the system holds as well: a start leaves that area alone.
TEST(WorkArea, AnAreaLockedByQLockFileIsLeftAlone)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString area = folder.workFolder() + QStringLiteral("window-1-1");
    ASSERT_TRUE(makeFolderWithFile(area));
    ASSERT_TRUE(setAge(area, 120));
    QLockFile lock(area + QStringLiteral("/.lock"));
    ASSERT_TRUE(lock.tryLock(0));

    const RelinkDocument starting(folder.appDir());

    EXPECT_TRUE(QFileInfo::exists(area + QStringLiteral("/relink.bin")));
}

// Process numbers come round again, and inside a sandbox an editor may get
// the same one at every start. The area a crashed run left under this
// process's number must not keep this run from opening files.
TEST(WorkArea, AnAreaLeftUnderTheSameProcessNumberIsNoObstacle)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    // The next area's name, as areas are named now: the one after this one's.
    const QString probe = QDir::cleanPath(quillmoor::WorkArea(folder.workFolder()).path());
    const qsizetype dash = probe.lastIndexOf(QLatin1Char('-'));
    const QString next =
        probe.left(dash + 1) + QString::number(probe.mid(dash + 1).toInt() + 1) + QLatin1Char('/');
    // The lock such a run leaves: this process's number, no holder.
    ASSERT_TRUE(makeFolderWithFile(next));
    {
        QLockFile lock(next + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.tryLock(0));
        ASSERT_TRUE(QFile::copy(next + QStringLiteral(".lock"), next + QStringLiteral("left")));
    }
    ASSERT_TRUE(QFile::rename(next + QStringLiteral("left"), next + QStringLiteral(".lock")));
    const QString file = folder.makeUserFile(QStringLiteral("relink.bin"));
    ASSERT_FALSE(file.isEmpty());

    // Named otherwise, the area cannot meet the old one at all.
    RelinkDocument document(folder.appDir());
    const RelinkDocument::Result opened = document.open(file, QStringLiteral("relink.bin"));

    EXPECT_TRUE(opened.ok) << opened.message.toStdString();
}

// A lock left by a run that had this process's number (under Wine the first
// program of a session always has the same one) names a live process, and
// holds nothing: its area is cleared away.
TEST(WorkArea, AnAreaWhoseLockNamesThisProcessIsClearedWhenNoneHoldsIt)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString area = folder.workFolder() + QStringLiteral("window-1-1");
    ASSERT_TRUE(makeFolderWithFile(area));
    {
        QLockFile lock(area + QStringLiteral("/held"));
        ASSERT_TRUE(lock.tryLock(0));
        ASSERT_TRUE(QFile::copy(area + QStringLiteral("/held"), area + QStringLiteral("/.lock")));
    }
    ASSERT_TRUE(setAge(area, 120));

    const RelinkDocument starting(folder.appDir());

    EXPECT_FALSE(QFileInfo::exists(area));
}

// A lock whose holder is gone is taken, whatever its file says; one held is
// not, and its note is read by others.
TEST(WorkAreaLock, IsTakenOnlyFromAHolderThatIsGone)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString self = scratch.filePath(QStringLiteral("self.lock"));
    {
        QLockFile lock(self + QStringLiteral(".held"));
        ASSERT_TRUE(lock.tryLock(0));
        ASSERT_TRUE(QFile::copy(self + QStringLiteral(".held"), self));
    }
    const QString empty = scratch.filePath(QStringLiteral("empty.lock"));
    ASSERT_TRUE(writeAll(empty, ""));
    const struct
    {
        const char *what;
        QString path;
    } cases[] = {
        {"no lock file", scratch.filePath(QStringLiteral("none.lock"))},
        {"a lock file naming this process", self},
        {"an empty lock file", empty},
    };
    for (const auto &entry : cases) {
        EXPECT_FALSE(WorkAreaLock::isHeld(entry.path)) << entry.what;
        std::unique_ptr<WorkAreaLock> taken = WorkAreaLock::take(entry.path, "restoring");
        ASSERT_TRUE(taken) << entry.what;
        EXPECT_TRUE(WorkAreaLock::isHeld(entry.path)) << entry.what;
        EXPECT_FALSE(WorkAreaLock::take(entry.path)) << entry.what;
        EXPECT_EQ(WorkAreaLock::noteOf(entry.path), QByteArray("restoring")) << entry.what;
        taken->setNote({});
        EXPECT_EQ(WorkAreaLock::noteOf(entry.path), QByteArray()) << entry.what;
        taken->setNote("another");
        EXPECT_EQ(WorkAreaLock::noteOf(entry.path), QByteArray("another")) << entry.what;
        taken.reset();
        EXPECT_FALSE(QFileInfo::exists(entry.path)) << entry.what;
    }
}

} // namespace
