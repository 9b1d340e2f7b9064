// Save's last step, the replacement of the user's file, driven through the
// document with the real tool: what the replaced file keeps of the old one,
// what Save asks or refuses when the path no longer names the file that was
// opened, and a full disk on either side.
#include "DocumentTexts.h"
#include "FileReplacement.h"
#include "OpenedTable.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#ifdef Q_OS_WIN
#include <filesystem>

#include <windows.h>
#else
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

QString text(std::string_view s)
{
    return toQString(s);
}

#ifdef Q_OS_WIN

// What Windows tells of an entry: opened as a link itself when `asLink`,
// else as the file it leads to.
struct EntryInfo
{
    bool exists = false;
    DWORD attributes = 0;
    quint64 index = 0; // the file's number on its volume
    quint64 links = 0;
    FILETIME written{};
    FILETIME accessed{};
};

EntryInfo entryInfo(const QString &path, bool asLink = false)
{
    EntryInfo entry;
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | (asLink ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return entry;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(file, &info)) {
        entry.exists = true;
        entry.attributes = info.dwFileAttributes;
        entry.index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        entry.links = info.nNumberOfLinks;
        entry.written = info.ftLastWriteTime;
        entry.accessed = info.ftLastAccessTime;
    }
    CloseHandle(file);
    return entry;
}

quint64 linkCount(const QString &path)
{
    return entryInfo(path).links;
}

bool addHardLink(const QString &file, const QString &otherName)
{
    return CreateHardLinkW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(otherName).utf16()),
                           reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(file).utf16()), nullptr);
}

// The kind and number of the entry at `path` itself (a link is a link), and
// whether it is a plain file; false when there is none.
bool entryOf(const QString &path, quint64 &type, quint64 &number, bool &plainFile)
{
    const EntryInfo entry = entryInfo(path, true);
    if (!entry.exists)
        return false;
    constexpr DWORD Kinds = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    type = 1 + (entry.attributes & Kinds);
    number = entry.index;
    plainFile = !(entry.attributes & Kinds);
    return true;
}

#else

struct stat statusOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The kind and number of the entry at `path` itself (a link is a link), and
// whether it leads to a plain file; false when there is none.
bool entryOf(const QString &path, quint64 &type, quint64 &number, bool &plainFile)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    type = status.st_mode & S_IFMT;
    number = status.st_ino;
    plainFile = S_ISREG(statusOf(path).st_mode);
    return true;
}

quint64 linkCount(const QString &path)
{
    return quint64(statusOf(path).st_nlink);
}

bool addHardLink(const QString &file, const QString &otherName)
{
    return ::link(QFile::encodeName(file).constData(), QFile::encodeName(otherName).constData()) == 0;
}

#endif

// What a path is, as far as the tests tell files apart: the kind and number
// of the entry itself (a link is a link), and the bytes it leads to.
struct PathState
{
    quint64 type = 0;
    quint64 inode = 0;
    QByteArray bytes;

    static PathState of(const QString &path)
    {
        PathState state;
        bool plainFile = false;
        if (entryOf(path, state.type, state.inode, plainFile) && plainFile)
            state.bytes = readAll(path);
        return state;
    }

    bool operator==(const PathState &) const = default;
};

// ---------------------------------------------------------------------------
// Mode and owner

#ifdef Q_OS_WIN

// Windows files have no permission bits, set-ID bits or owners of the kind
// these tests check.
TEST(SaveReplacement, KeepsThePermissionBitsOfTheReplacedFile)
{
    GTEST_SKIP() << "Windows files have no POSIX permission bits";
}

TEST(SaveReplacement, KeepsTheSetIdBitsOfTheReplacedFile)
{
    GTEST_SKIP() << "Windows files have no set-ID bits";
}

TEST(SaveReplacement, KeepsTheOwnerAndGroupWithTheSetIdBits)
{
    GTEST_SKIP() << "Windows files have no POSIX owner and group";
}

#else

// Root keeps a file's set-ID bits when it writes to it; anyone else loses
// them with the first write. For its life this takes that power from the
// calling thread, so that root sees what an ordinary user sees.
class WritingAsAnOrdinaryUser
{
public:
    WritingAsAnOrdinaryUser()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(m_saved), std::end(m_saved), std::begin(sets));
        sets[CAP_TO_INDEX(CAP_FSETID)].effective &= ~CAP_TO_MASK(CAP_FSETID);
        m_changed = syscall(SYS_capset, &m_header, sets) == 0;
    }
    ~WritingAsAnOrdinaryUser()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }
    WritingAsAnOrdinaryUser(const WritingAsAnOrdinaryUser &) = delete;
    WritingAsAnOrdinaryUser &operator=(const WritingAsAnOrdinaryUser &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[_LINUX_CAPABILITY_U32S_3]{};
    bool m_changed = false;
};

// Saves an edit over a user's file of `mode`, as an ordinary user would.
void expectModeKept(mode_t mode)
{
    SCOPED_TRACE(QString::number(mode, 8).toStdString());
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(table.path).constData(), mode), 0);
    const ino_t before = statusOf(table.path).st_ino;
    ASSERT_TRUE(table.edit());

    RelinkDocument::Result saved;
    {
        const WritingAsAnOrdinaryUser ordinaryUser;
        saved = table.document.save(answerNo);
    }

    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    const struct stat after = statusOf(table.path);
    EXPECT_NE(after.st_ino, before) << "not replaced as a new file";
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_EQ(table.folder.expand(table.path), relinkTable(OpenedTable::editedRecords()));
}

TEST(SaveReplacement, KeepsThePermissionBitsOfTheReplacedFile)
{
    for (const mode_t mode : {mode_t(0604), mode_t(0640)})
        expectModeKept(mode);
}

TEST(SaveReplacement, KeepsTheSetIdBitsOfTheReplacedFile)
{
    expectModeKept(06750);
}

// The set-ID bits are the ones a change of owner clears.
TEST(SaveReplacement, KeepsTheOwnerAndGroupWithTheSetIdBits)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Giving a file to another owner needs root.";
    constexpr uid_t Owner = 4321;
    constexpr gid_t Group = 4322;
    constexpr mode_t Mode = 06750;
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    const QByteArray path = QFile::encodeName(table.path);
    ASSERT_EQ(::chown(path.constData(), Owner, Group), 0);
    ASSERT_EQ(::chmod(path.constData(), Mode), 0);
    ASSERT_TRUE(table.edit());

    const RelinkDocument::Result saved = table.document.save(answerNo);

    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    const struct stat after = statusOf(table.path);
    EXPECT_EQ(after.st_uid, Owner);
    EXPECT_EQ(after.st_gid, Group);
    EXPECT_EQ(after.st_mode & 07777, Mode);
    EXPECT_EQ(table.folder.expand(table.path), relinkTable(OpenedTable::editedRecords()));
}

#endif

// ---------------------------------------------------------------------------
// Other names

// Replacing gives only this name the new table; the user is asked first.
TEST(SaveReplacement, AsksBeforeReplacingAFileWithOtherNames)
{
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    const QString otherName = table.folder.userFile(QStringLiteral("also.bin"));
    ASSERT_TRUE(addHardLink(table.path, otherName));
    const QByteArray old = readAll(table.path);
    ASSERT_TRUE(table.edit());

    ScriptedConfirm confirm;
    confirm.answers = {false, true};
    const RelinkDocument::Result refused = table.document.save(std::ref(confirm));

    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, QString()); // the user said no: nothing to tell
    EXPECT_EQ(confirm.asked,
              QStringList{toQString(DocumentTexts::HardLinks, 1).arg(table.name)});
    EXPECT_EQ(linkCount(table.path), 2u);
    EXPECT_EQ(readAll(table.path), old);
    EXPECT_EQ(table.folder.workFiles(), table.workCopyOnly());
    EXPECT_TRUE(table.document.isModified());

    const RelinkDocument::Result saved = table.document.save(std::ref(confirm));

    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(confirm.asked.size(), 2);
    EXPECT_EQ(table.folder.expand(table.path), relinkTable(OpenedTable::editedRecords()));
    EXPECT_EQ(readAll(otherName), old);
    EXPECT_EQ(linkCount(table.path), 1u);
    EXPECT_EQ(table.folder.workFiles(), QStringList());
}

// The file's name is put into the question as it is, the count after it.
TEST(SaveReplacement, NamesAFileWithPlaceholdersInItsNameAsItIs)
{
    OpenedTable table(QStringLiteral("t%1 %2 %L1.bin"));
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    ASSERT_TRUE(addHardLink(table.path, table.folder.userFile(QStringLiteral("also.bin"))));
    ASSERT_TRUE(table.edit());
    ScriptedConfirm confirm;
    confirm.answers = {false};

    EXPECT_FALSE(table.document.save(std::ref(confirm)).ok);

    EXPECT_EQ(confirm.asked, QStringList{QStringLiteral(
                                 "t%1 %2 %L1.bin has 1 other names (hard links) on this disk. Saving gives this name "
                                 "the new table; the other names keep the old contents. Save anyway?")});
}

// ---------------------------------------------------------------------------
// The file changed on disk between Open and Save

// Changes the user's file at `path`; `other` is a free path beside it.
using DiskChange = std::function<bool(const QString &path, const QString &other)>;

enum class Outcome {
    Saved,        // the path holds the new table
    LeftAsItWas,  // the path is exactly as the change left it
    Refused,      // as LeftAsItWas, and the user is told why
};

struct DiskChangeCase
{
    const char *name;
    DiskChange change;
    // The answer to the changed-on-disk question; none when no question may
    // come.
    std::optional<bool> answer;
    Outcome outcome;
};

// A file's modification time advances with the system's clock ticks, which
// can be several milliseconds apart.
void waitForTheClockToTick()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

bool rewriteInPlace(const QString &path, const QString &)
{
    QByteArray bytes = readAll(path);
    for (char &byte : bytes)
        byte = char(~byte);
    waitForTheClockToTick();
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size();
}

// Another file of the same size and time takes the name: only the file
// number tells it apart.
bool replaceByRename(const QString &path, const QString &other)
{
    QByteArray bytes = readAll(path);
    bytes[bytes.size() - 1] = char(bytes.back() ^ 0x55);
    if (!writeAll(other, bytes))
        return false;
#ifdef Q_OS_WIN
    const EntryInfo old = entryInfo(path);
    const std::wstring target = QDir::toNativeSeparators(path).toStdWString();
    const std::wstring source = QDir::toNativeSeparators(other).toStdWString();
    const HANDLE file = CreateFileW(source.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool timed = SetFileTime(file, nullptr, &old.accessed, &old.written);
    CloseHandle(file);
    return timed && MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
#else
    const struct stat old = statusOf(path);
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0) == 0
        && ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0;
#endif
}

bool turnIntoLinkToACopy(const QString &path, const QString &other)
{
#ifdef Q_OS_WIN
    // A symbolic link: QFile::link makes a shortcut file on Windows.
    std::error_code error;
    if (!QFile::copy(path, other) || !QFile::remove(path))
        return false;
    std::filesystem::create_symlink(other.toStdWString(), path.toStdWString(), error);
    return !error;
#else
    return QFile::copy(path, other) && QFile::remove(path) && QFile::link(other, path);
#endif
}

#ifdef Q_OS_WIN
bool canMakeLinks()
{
    const QTemporaryDir dir;
    std::error_code error;
    std::filesystem::create_symlink(dir.filePath(QStringLiteral("file")).toStdWString(),
                                    dir.filePath(QStringLiteral("link")).toStdWString(), error);
    return !error;
}
#endif

bool deleteIt(const QString &path, const QString &)
{
    return QFile::remove(path);
}

bool turnIntoPipe(const QString &path, const QString &)
{
#ifdef Q_OS_WIN
    (void)path;
    return false; // see the test
#else
    return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
#endif
}

const DiskChangeCase DiskChangeCases[] = {
    {"untouched", [](const QString &, const QString &) { return true; }, std::nullopt,
     Outcome::Saved},
    {"rewritten in place, same size", rewriteInPlace, false, Outcome::LeftAsItWas},
    {"replaced by rename, same size and time", replaceByRename, true, Outcome::Saved},
    {"turned into a link to another file", turnIntoLinkToACopy, false, Outcome::LeftAsItWas},
    {"deleted: written anew", deleteIt, std::nullopt, Outcome::Saved},
    {"turned into a pipe", turnIntoPipe, std::nullopt, Outcome::Refused},
};

// Names the case in the test's output instead of dumping its bytes.
void PrintTo(const DiskChangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class SaveAfterDiskChange : public testing::TestWithParam<DiskChangeCase>
{
};

TEST_P(SaveAfterDiskChange, AsksOrRefusesAsTheChangeDemands)
{
    const DiskChangeCase &c = GetParam();
#ifdef Q_OS_WIN
    if (std::string_view(c.name) == "turned into a pipe")
        GTEST_SKIP() << "Windows keeps named pipes apart from folders: a file cannot become one";
    if (std::string_view(c.name) == "turned into a link to another file" && !canMakeLinks())
        GTEST_SKIP() << "Windows makes links only for users with the right to (Wine for none)";
#endif
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    ASSERT_TRUE(table.edit());
    const QString other = table.folder.userFile(QStringLiteral("other.bin"));
    ASSERT_TRUE(c.change(table.path, other));
    const PathState changed = PathState::of(table.path);
    const PathState otherBefore = PathState::of(other);
    QStringList entries = table.folder.userFolderEntries();
    if (!entries.contains(table.name)) {
        entries.append(table.name);
        entries.sort();
    }

    ScriptedConfirm confirm;
    if (c.answer)
        confirm.answers = {*c.answer};
    const RelinkDocument::Result result = table.document.save(std::ref(confirm));

    const QStringList question{text(DocumentTexts::ChangedOnDisk).arg(table.name)};
    EXPECT_EQ(confirm.asked, c.answer ? question : QStringList());
    EXPECT_EQ(table.folder.userFolderEntries(), entries) << "something left beside the file";
    EXPECT_EQ(PathState::of(other), otherBefore);
    switch (c.outcome) {
    case Outcome::Saved:
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_EQ(table.folder.expand(table.path), relinkTable(OpenedTable::editedRecords()));
        EXPECT_EQ(table.folder.workFiles(), QStringList());
        EXPECT_FALSE(table.document.isModified());
        break;
    case Outcome::LeftAsItWas:
    case Outcome::Refused:
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message,
                  c.outcome == Outcome::LeftAsItWas
                      ? QString()
                      : text(DocumentTexts::NotAPlainFile) + '\n'
                            + QDir::toNativeSeparators(table.path));
        EXPECT_EQ(PathState::of(table.path), changed);
        EXPECT_EQ(table.folder.workFiles(), table.workCopyOnly());
        EXPECT_TRUE(table.document.isModified());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveAfterDiskChange, testing::ValuesIn(DiskChangeCases),
                         [](const testing::TestParamInfo<DiskChangeCase> &info) {
                             std::string name;
                             for (const char *at = info.param.name; *at; ++at)
                                 name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
                             return name;
                         });

// No to the changed-on-disk question: the user is told the file was not
// saved, and it is as the other program left it.
TEST(SaveReplacement, DecliningToOverwriteAChangedFileSaysItWasNotSaved)
{
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(rewriteInPlace(table.path, {}));
    const QByteArray changed = readAll(table.path);
    ScriptedConfirm confirm;
    confirm.answers = {false};

    const RelinkDocument::Result result = table.document.save(std::ref(confirm));

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.notice, table.name + QStringLiteral(" was not saved."));
    EXPECT_EQ(readAll(table.path), changed);
    EXPECT_TRUE(table.document.isModified());
}

// ---------------------------------------------------------------------------
// A full disk

struct FullDiskCase
{
    const char *name;
    bool usersFolder; // else the program folder, with the work folder
    // What the message says beside the system's reason.
    std::function<QString(const OpenedTable &)> alsoSays;
};

// The system's reason, the place, the user's file as it was, the work area
// without leftovers; and, once there is room again, the same Save works.
TEST(SaveReplacement, AFullDiskSaysSoAndLeavesEverythingAsItWas)
{
    const FullDiskCase cases[] = {
        {"the user's folder", true,
         [](const OpenedTable &t) {
             return text(DocumentTexts::ReplaceFailed) + '\n' + QDir::toNativeSeparators(t.path);
         }},
        {"the program folder", false,
         [](const OpenedTable &t) {
             return text(DocumentTexts::FolderLine) + '\n'
                  + QDir::toNativeSeparators(QDir::cleanPath(t.document.workAreaPath()));
         }},
    };
    if (!canMountSmallDisk())
        GTEST_SKIP() << whySmallDiskCannotBeMounted();
    for (const FullDiskCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString diskFolder =
            c.usersFolder ? root.filePath(QStringLiteral("user files")) : root.path();
        ASSERT_TRUE(QDir().mkpath(diskFolder));
        const SmallDisk disk(diskFolder);
        if (!disk.mounted())
            GTEST_SKIP() << "No small disk could be mounted here: " << std::strerror(errno);
        OpenedTable table(QStringLiteral("relink.bin"), root.path());
        ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
        const QByteArray old = readAll(table.path);
        ASSERT_TRUE(table.edit());
        ASSERT_TRUE(disk.fill());
        const QStringList entries = table.folder.userFolderEntries();

        const RelinkDocument::Result full = table.document.save(answerYes);

        EXPECT_FALSE(full.ok);
        EXPECT_TRUE(full.message.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << full.message.toStdString();
        EXPECT_TRUE(full.message.contains(c.alsoSays(table))) << full.message.toStdString();
        EXPECT_EQ(readAll(table.path), old);
        EXPECT_EQ(table.folder.userFolderEntries(), entries);
        EXPECT_EQ(table.folder.workFiles(), table.workCopyOnly());

        ASSERT_TRUE(QFile::remove(disk.filler()));
        const RelinkDocument::Result saved = table.document.save(answerYes);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        EXPECT_EQ(table.folder.expand(table.path), relinkTable(OpenedTable::editedRecords()));
        EXPECT_EQ(table.folder.workFiles(), QStringList());
    }
}

} // namespace

namespace {

// A disk with room for part of the new file: the write takes what fits and
// reports nothing, and the reason must still be the system's, not "Unknown
// error" (as on a nearly full memory disk).
TEST(SaveReplacement, ADiskFullPartWayThroughAWriteSaysSo)
{
    if (!canMountSmallDisk())
        GTEST_SKIP() << whySmallDiskCannotBeMounted();
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const SmallDisk disk(root.path());
    if (!disk.mounted())
        GTEST_SKIP() << "No small disk could be mounted here: " << std::strerror(errno);
    const QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(QStringLiteral("new.bin"));
    QByteArray bytes(96 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) >> 3);
    ASSERT_TRUE(writeAll(source, bytes));
    const QString target = root.filePath(QStringLiteral("relink.bin"));
    ASSERT_TRUE(writeAll(target, QByteArray("old")));
    ASSERT_TRUE(disk.fill(3));

    QString error;
    EXPECT_FALSE(replaceFile(source, target, error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(readAll(target), QByteArray("old"));
}

} // namespace
