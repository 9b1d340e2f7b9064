// What Open takes at the edges of the file system and of the tool: a file
// past the tool's input limit, and names near the longest a folder allows.
#include "DocumentTexts.h"
#include "HeapWatch.h"
#include "NonRegularInputs.h"
#include "OpenedTable.h"
#include "SmallDisk.h"
#include "ToolError.h"
#include "ToolLimits.h"
#include "WorkFileName.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// The tool would refuse it only after the whole file was copied into the
// work folder; the file is sparse, so the test itself writes almost nothing.
TEST(OpenLimits, AFilePastTheToolsLimitIsRefusedBeforeAnyCopy)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString huge = folder.userFile(QStringLiteral("huge.bin"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(zlibtool::MaxCompressedInputSize) + 1));
    }
    RelinkDocument document(folder.appDir());

    const RelinkDocument::Result result = document.open(huge, QStringLiteral("huge.bin"));

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
              toQString(DocumentTexts::ExpandFailed) + QStringLiteral("\nThe input file is too large."));
    EXPECT_EQ(QDir(folder.workFolder())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(document.fileState(), RelinkDocument::FileState::Failed);
}

// A name that fits its folder but not with the tool's suffixes behind it:
// the work copy is shortened, whole characters at a time, keeping the
// extension; the user's file keeps its name.
// A large table is loaded once the work copy holds the user's file: the
// file's bytes are not held beside it. Random values make those bytes as
// large as the table's.
TEST(OpenLimits, ALargeTableIsLoadedWithoutTheFilesBytesBesideIt)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<RelinkRecord> records(200'000);
    std::mt19937 random(7);
    for (RelinkRecord &record : records) {
        record.ID = std::int16_t(random() % 32'767 + 1);
        record.Pole5 = std::int32_t(random());
        record.Pole6 = std::int32_t(random());
        record.Pole7 = std::int32_t(random());
        record.Pole8 = std::int32_t(random());
    }
    const QString path = folder.makeUserFile(QStringLiteral("large.bin"), records);
    ASSERT_FALSE(path.isEmpty());
    RelinkDocument document(folder.appDir());
    const HeapWatch heap;
    ASSERT_TRUE(document.open(path, QStringLiteral("large.bin")).ok);
    const std::size_t table = records.size() * sizeof(RelinkRecord);
    EXPECT_LT(heap.peakHeld(), table + table / 4) << heap.peakHeld();
}

TEST(OpenLimits, ALongNameOpensAndSaves)
{
    const struct
    {
        const char *what;
        QString name;
    } cases[] = {
        {"240 letters", QString(240, u'n') + QStringLiteral(".bin")},
        {"120 two-byte letters", QString(120, u'ł') + QStringLiteral(".bin")},
        {"60 letters of two UTF-16 units",
         QStringLiteral("\U0001F3C6").repeated(60) + QStringLiteral(".bin")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OpenedTable table(c.name);
        ASSERT_FALSE(table.path.isEmpty());
        ASSERT_TRUE(table.opened.ok) << table.opened.message.toStdString();

        const QStringList work = table.folder.workFiles();
        ASSERT_EQ(work.size(), 2) << work.join(", ").toStdString();
        const QString copy = work[0];
        EXPECT_EQ(work[1], copy + QStringLiteral(".unzlib"));
        EXPECT_TRUE(copy.endsWith(QStringLiteral(".bin")));
        EXPECT_TRUE(c.name.startsWith(copy.chopped(4))) << "not whole characters of the name";
#ifdef Q_OS_WIN
        EXPECT_LE(copy.size(), MaxWorkCopyNameUnits) << "in UTF-16 units, as Windows counts";
#else
        EXPECT_LE(copy.toUtf8().size(), MaxWorkCopyNameUnits) << "in UTF-8 bytes, as Linux counts";
#endif

        ASSERT_TRUE(table.edit());
        const RelinkDocument::Result saved = table.document.save(answerNo);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        EXPECT_EQ(table.folder.expand(table.path), relinkTable(OpenedTable::editedRecords()));
        EXPECT_EQ(table.folder.userFolderEntries(), QStringList{c.name});
        EXPECT_EQ(table.folder.workFiles(), QStringList());
    }
}


// A path past Windows' old bound of 260 characters is the program's to use:
// nothing of its own shortens or refuses it.
TEST(OpenLimits, APathPastTheOldWindowsBoundOpensAndSaves)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    QString relative;
    for (char letter = 'a'; letter < 'm'; ++letter)
        relative += QString(24, QLatin1Char(letter)) + QLatin1Char('/');
    ASSERT_TRUE(QDir(folder.userFolder()).mkpath(relative));
    const QString path = folder.makeUserFile(relative + QStringLiteral("relink.bin"));
    ASSERT_GT(path.size(), 300);

    RelinkDocument document(folder.appDir());
    const RelinkDocument::Result opened = document.open(path, QStringLiteral("relink.bin"));
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    ASSERT_TRUE(document.editValues(1, 0, 1510, 1600, 1));
    const RelinkDocument::Result saved = document.save(answerNo);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(folder.expand(path), relinkTable(OpenedTable::editedRecords()));
}

// Names the work area gives a meaning of its own: a hidden name, which
// emptying the area passes over, and the name of the area's lock.
TEST(OpenLimits, AHiddenNameLeavesNoWorkFilesAndTheLockAlone)
{
    for (const QString &name : {QStringLiteral(".relink.bin"), QStringLiteral(".lock")}) {
        SCOPED_TRACE(name.toStdString());
        OpenedTable table(name);
        ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
        const QString lock = table.document.workAreaPath() + QStringLiteral(".lock");
        EXPECT_NE(readAll(lock), readAll(table.path)) << "the lock is the user's file";

        ASSERT_TRUE(table.edit());
        const RelinkDocument::Result saved = table.document.save(answerNo);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        EXPECT_EQ(table.folder.expand(table.path), relinkTable(OpenedTable::editedRecords()));
        EXPECT_EQ(table.folder.workFiles(), QStringList());
    }
}

// A disk that fills up while the editor is open: with no room for the copy,
// or room for the copy but not for the expanded table, the system's reason
// and the folder are told, nothing half-written stays, and with room again
// the file opens.
TEST(OpenLimits, AFullDiskSaysSoAndLeavesNothingHalfWritten)
{
    if (!canMountSmallDisk())
        GTEST_SKIP() << whySmallDiskCannotBeMounted();
    const struct
    {
        const char *what;
        int freeBlocks;
        std::string_view failure;
    } cases[] = {
        {"no room for the copy", 0, DocumentTexts::CopyFailed},
        {"no room for the expanded table", 1, DocumentTexts::ExpandFailed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const SmallDisk disk(root.path());
        if (!disk.mounted())
            GTEST_SKIP() << "No small disk could be mounted here: " << std::strerror(errno);
        TestProgramFolder folder(InFolder{root.path()});
        const QString first = folder.makeUserFile(QStringLiteral("first.bin"));
        const QString file = folder.makeUserFile(QStringLiteral("relink.bin"));
        ASSERT_FALSE(first.isEmpty() || file.isEmpty());
        const QByteArray old = readAll(file);
        RelinkDocument document(folder.appDir());
        ASSERT_TRUE(document.open(first, QStringLiteral("first.bin")).ok);
        document.clearWork();
        ASSERT_TRUE(disk.fill(c.freeBlocks));

        const RelinkDocument::Result full = document.open(file, QStringLiteral("relink.bin"));

        EXPECT_FALSE(full.ok);
        EXPECT_TRUE(full.message.startsWith(toQString(c.failure))) << full.message.toStdString();
        EXPECT_TRUE(full.message.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << full.message.toStdString();
        EXPECT_TRUE(full.message.contains(toQString(DocumentTexts::FolderLine) + '\n'
                                          + QDir::cleanPath(document.workAreaPath())))
            << full.message.toStdString();
        for (const QString &left : folder.workFiles())
            EXPECT_EQ(left, QStringLiteral("relink.bin")) << "half-written";
        EXPECT_EQ(readAll(file), old);

        ASSERT_TRUE(QFile::remove(disk.filler()));
        const RelinkDocument::Result opened = document.open(file, QStringLiteral("relink.bin"));
        EXPECT_TRUE(opened.ok) << opened.message.toStdString();
        EXPECT_EQ(document.table().Records(), sampleRecords());
    }
}

// The first Open of a run makes the area and its lock, which a full disk
// has no room for either.
TEST(OpenLimits, AFullDiskAtTheFirstOpenSaysSo)
{
    if (!canMountSmallDisk())
        GTEST_SKIP() << whySmallDiskCannotBeMounted();
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const SmallDisk disk(root.path());
    if (!disk.mounted())
        GTEST_SKIP() << "No small disk could be mounted here: " << std::strerror(errno);
    TestProgramFolder folder(InFolder{root.path()});
    const QString file = folder.makeUserFile(QStringLiteral("relink.bin"));
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(disk.fill());
    RelinkDocument document(folder.appDir());

    const RelinkDocument::Result full = document.open(file, QStringLiteral("relink.bin"));

    EXPECT_FALSE(full.ok);
    EXPECT_TRUE(full.message.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << full.message.toStdString();
}

// What names no file (a pipe nobody writes to, an endless device, a folder,
// a link to a device) is refused at once, saying what it is, before the work
// area is touched.
class OpenRefuses : public ::testing::TestWithParam<NonRegularInput>
{
};

TEST_P(OpenRefuses, WhatIsNoFileSayingWhatItIs)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path path = GetParam().make(folder.userFolder().toStdString());
    if (path.empty())
        GTEST_SKIP() << "this system cannot make a " << GetParam().name;
    const QString chosen = QString::fromStdString(path.string());
    RelinkDocument document(folder.appDir());

    const RelinkDocument::Result result = document.open(chosen, QStringLiteral("relink.bin"));

    EXPECT_FALSE(result.ok);
    QString reason = QString::fromLatin1(GetParam().reason) + QLatin1Char('.');
    reason[0] = reason[0].toUpper();
    EXPECT_EQ(result.message, toQString(DocumentTexts::CopyFailed) + QLatin1Char('\n') + QDir::toNativeSeparators(chosen)
                                  + QLatin1Char('\n') + reason);
    EXPECT_EQ(folder.workFiles(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Inputs, OpenRefuses, ::testing::ValuesIn(nonRegularInputs()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
