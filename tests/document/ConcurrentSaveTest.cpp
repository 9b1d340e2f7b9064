// Two editors of one install saving files of the same name from two folders
// at the same moment, round after round: each file must always hold exactly
// its own editor's table.
#include "QtPrinting.h"
#include "ScriptedConfirm.h"
#include "TestProgramFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

constexpr int Rounds = 30;

// The table a child saving from `base` holds after `round`.
QByteArray tableAfter(int base, int round)
{
    // Must match the edit the child makes. Base 1000 in round 30 gives 1030, 1530 and 1030; base
    // 2000 gives 2030, 2530 and 2030, so one editor's table can never pass for the other's.
    std::vector<RelinkRecord> records = sampleRecords();
    records[0].FirstValue = records[0].ThreeValue = std::int16_t(base + round);
    records[0].TwoValue = std::int16_t(base + round + 500);
    return relinkTable(records);
}

QString lineFrom(QProcess &child)
{
    // Output may arrive in pieces, so it waits until a whole line is there. On a timeout or a
    // child that has ended, the returned text carries the child's stderr into the failed
    // comparison.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30'000))
            return QStringLiteral("(no answer) ")
                 + QString::fromLocal8Bit(child.readAllStandardError());
    }
    return QString::fromLocal8Bit(child.readLine()).trimmed();
}

TEST(ConcurrentSave, SameNamedFilesFromTwoEditorsStayExact)
{
    TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    struct Editor
    {
        QString file;
        int base = 0;
        QProcess process;
    };
    // Declared after the folder, so destroyed before it: when an ASSERT returns early, QProcess
    // kills a child still running while the folder still exists.
    std::array<Editor, 2> editors;
    editors[0].base = 1000;
    editors[1].base = 2000;
    const char *folders[] = {"A", "B"};
    for (std::size_t i = 0; i < editors.size(); ++i) {
        Editor &editor = editors[i];
        ASSERT_TRUE(QDir(folder.userFolder()).mkpath(QString::fromLatin1(folders[i])));
        editor.file =
            folder.userFile(QString::fromLatin1(folders[i]) + QStringLiteral("/relink.bin"));
        ASSERT_TRUE(folder.writeCompressed(editor.file, sampleRecords()));
        // Both children get the same program folder and a file named relink.bin, so only the
        // folders A and B tell their files apart.
        editor.process.start(QStringLiteral(QUILLMOOR_DOCUMENT_CHILD),
                             {QStringLiteral("save"), folder.appDir(), editor.file,
                              QString::number(editor.base)});
    }
    for (Editor &editor : editors)
        ASSERT_EQ(lineFrom(editor.process), QStringLiteral("ready"));

    for (int round = 1; round <= Rounds; ++round) {
        SCOPED_TRACE(round);
        // Both at once: neither waits for the other.
        for (Editor &editor : editors)
            editor.process.write(QByteArray::number(round) + '\n');
        // A child answers only after its save has returned, so once both answers are in, neither
        // file is being written while it is compared.
        for (Editor &editor : editors)
            ASSERT_EQ(lineFrom(editor.process), QStringLiteral("saved %1").arg(round));
        for (const Editor &editor : editors)
            ASSERT_EQ(folder.expand(editor.file), tableAfter(editor.base, round));
    }

    for (Editor &editor : editors) {
        // End of input ends the child's loop; its exit code is 0 only if no save failed.
        editor.process.closeWriteChannel();
        ASSERT_TRUE(editor.process.waitForFinished(30'000));
        EXPECT_EQ(editor.process.exitCode(), 0);
    }
    // Checked only after both children have exited, since a running editor may still hold its work
    // area.
    EXPECT_EQ(folder.workFiles(), QStringList());
    EXPECT_EQ(folder.workAreas(), QStringList());
}

} // namespace
