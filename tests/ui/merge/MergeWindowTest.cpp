// Menu > Merge Mods and the merge window, driven headless over a table
// opened with the real compression tool: the cells and their marks, taking
// a cell, a row and a mod's side, taking choices back, conflicts only, the
// count, Apply as one undo step and Save, and each mod refused with its
// reason and nothing changed.
#include "TableTestSupport.h"
#include "TestProgramFolder.h"

#include "FileCommands.h"
#include "MergeCommands.h"
#include "MergeConflictFilter.h"
#include "MergeModel.h"
#include "MergeWindow.h"
#include "TeamNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// The first and third values are both 10, the same pairing that tableMod() gives record 21 with
// 1510. ID 300 is in neither the base records nor the patch, so the merge has to treat it as an
// added record.
RelinkRecord added()
{
    RelinkRecord r;
    r.ID = 300;
    r.FirstValue = 10;
    r.TwoValue = 20;
    r.ThreeValue = 10;
    return r;
}

// Mod 1, a table: status 1 for 7, first sound 1510 for 21, and 300 added.
std::vector<RelinkRecord> tableMod()
{
    std::vector<RelinkRecord> records = sampleRecords();
    records[0].Pole = 1;
    // Both fields move together. The patch then sets 1520 for the same record, so one differing
    // sound ends up as two open conflicts.
    records[1].FirstValue = records[1].ThreeValue = 1510;
    records.push_back(added());
    return records;
}

// Mod 2, a patch: first sound 1520 for 21, status 0 for 5.
const QByteArray PatchMod = "id,first_sound,status\n21,1520,\n5,,0\n";

// Reads the records back from expanded table bytes: skip the header, then decode one record per
// step. The loop runs only while a whole record still fits, so a partial tail is dropped and input
// no longer than the header gives an empty list. The sizes are cast to the signed type of size()
// so the comparison doesn't mix signed and unsigned.
std::vector<RelinkRecord> decoded(const QByteArray &bytes)
{
    std::vector<RelinkRecord> records;
    for (qsizetype at = qsizetype(relink::HeaderSize); at + qsizetype(relink::RecordSize) <= bytes.size();
         at += qsizetype(relink::RecordSize))
        records.push_back(relink::decodeRecord(reinterpret_cast<const std::uint8_t *>(bytes.constData()) + at));
    return records;
}

// A scratch program folder with a base table, the two mods and the commands wired as the program
// uses them. Each test builds its own, so recorded messages, chooser requests and undo steps
// always start from nothing.
struct MergeFixture
{
    explicit MergeFixture(bool openTable = true)
    {
        basePath = program.makeUserFile(QStringLiteral("relink.bin"));
        tablePath = program.userFile(QStringLiteral("league.bin"));
        program.writeCompressed(tablePath, tableMod());
        patchPath = program.userFile(QStringLiteral("fixes.csv"));
        writeAll(patchPath, PatchMod);
        // Opened directly on the document, not through the chooser, so the chooser's requests come
        // only from the command under test. With openTable false the files are still written but
        // the document stays empty.
        if (openTable)
            document.open(basePath, QStringLiteral("relink.bin"));
    }

    // Menu > Merge Mods with `mod` chosen, then `more` added.
    MergeWindow *merged(const QString &mod, const QStringList &more = {})
    {
        // The answer has to be queued before mergeMods() runs, because the chooser is asked during
        // that call. A test that needs an earlier answer, such as the base table, pushes it before
        // calling merged(). The result is null when no window was left open, as when the only mod
        // is refused.
        chooser.answers.push_back(mod);
        merge.mergeMods();
        MergeWindow *shown = merge.mergeWindow();
        if (shown)
            shown->addMods(more);
        return shown;
    }

    // Both mods, the window in front with the focus in its table.
    MergeWindow &bothMods()
    {
        MergeWindow *shown = merged(tablePath, {patchPath});
        EXPECT_NE(shown, nullptr);
        // Qt gives keyboard focus only inside the active window, and no user click activates one
        // here, so it is done by hand before setFocus().
        QApplication::setActiveWindow(shown);
        shown->view()->setFocus();
        return *shown;
    }

    // The order of these members matters. The guards take the addresses of messages and chooser,
    // document needs the folder, and the two command objects refer to document, files and window.
    // Members are destroyed in reverse, so each one goes before what it points to.
    TestProgramFolder program;
    RecordingMessages messages;
    ScriptedChooser chooser;
    MessageBoxSeam::Guard messageGuard{&messages};
    FileChooserSeam::Guard chooserGuard{&chooser};
    RelinkDocument document{program.appDir()};
    QWidget window;
    FileCommands files{document, window};
    MergeCommands merge{document, files, window};
    QString basePath;
    QString tablePath;
    QString patchPath;
};

// Finds a column by its header, which is the field and the side on two lines, for example "First
// sound" over "1: league.bin". Tests therefore don't depend on column numbers. A header that isn't
// found is recorded as a failure and gives -1.
int column(const MergeModel &model, const QString &field, const QString &side)
{
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() == field + QLatin1Char('\n') + side)
            return c;
    }
    ADD_FAILURE() << "no column " << field.toStdString() << " / " << side.toStdString();
    return -1;
}

// The row counts in the merge model itself, not in the conflicts filter in front of it.
QVariant at(const MergeModel &model, int row, const QString &field, const QString &side, int role = Qt::DisplayRole)
{
    return model.index(row, column(model, field, side)).data(role);
}

// Finds the label by its object name, which has to stay as it is for these tests. The text is the
// translated one on screen, so it changes with the language.
QString countText(MergeWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("conflictsLeft"))->text();
}

bool applyEnabled(MergeWindow &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("apply"))->isEnabled();
}

// Keys go to the table view, so what they act on depends on its current cell. Set that first.
void press(MergeWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window.view(), key, modifiers);
}

const QString First = QStringLiteral("First sound");
const QString Status = QStringLiteral("Status");
const QString Record = QStringLiteral("Record");
const QString Base = QStringLiteral("Base");
const QString Result = QStringLiteral("Result");
// The number in front is the mod's place in the merge, and it is also the digit of the keys:
// Ctrl+1 takes from this mod and Ctrl+2 from the next. bothMods() adds the table first and the
// patch second, which fixes both numbers.
const QString Mod1 = QStringLiteral("1: league.bin");
const QString Mod2 = QStringLiteral("2: fixes.csv");

TEST(MergeWindow, ShowsEachTouchedRecordMarkedByWhatTheModsDid)
{
    MergeFixture f;
    MergeWindow &window = f.bothMods();
    const MergeModel &model = window.model();
    // 7, 21 and 5 in table order, then the added 300.
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(0, MergeModel::Id).data().toInt(), 7);
    EXPECT_EQ(model.index(0, MergeModel::Team).data().toString(), TeamNames::textFor(7));
    EXPECT_EQ(model.index(3, MergeModel::Id).data().toInt(), 300);

    // One mod's change, marked and coloured; a mod that takes no part is plain.
    EXPECT_EQ(at(model, 0, Status, Mod1).toString(), QStringLiteral("* 1"));
    EXPECT_EQ(at(model, 0, Status, Mod1, Qt::ToolTipRole).toString(), QStringLiteral("Taken from one mod"));
    EXPECT_TRUE(at(model, 0, Status, Mod1, Qt::BackgroundRole).isValid());
    // The patch has no line for record 7, so its side shows the base's 0 without a mark, and the
    // result follows mod 1 without a conflict.
    EXPECT_EQ(at(model, 0, Status, Mod2).toString(), QStringLiteral("0"));
    EXPECT_FALSE(at(model, 0, Status, Mod2, Qt::BackgroundRole).isValid());
    EXPECT_EQ(at(model, 0, Status, Result).toString(), QStringLiteral("* 1"));
    // The conflict: each side's value marked, the result left open.
    EXPECT_EQ(at(model, 1, First, Base).toString(), QStringLiteral("1500"));
    EXPECT_EQ(at(model, 1, First, Mod1).toString(), QStringLiteral("! 1510"));
    EXPECT_EQ(at(model, 1, First, Mod1, Qt::AccessibleTextRole).toString(), QStringLiteral("Conflict: 1510"));
    EXPECT_EQ(at(model, 1, First, Mod2).toString(), QStringLiteral("! 1520"));
    EXPECT_EQ(at(model, 1, First, Result).toString(), QStringLiteral("?"));
    // The question mark is only for display. This role is how code can tell an open result from a
    // settled one.
    EXPECT_TRUE(at(model, 1, First, Result, MergeModel::UnsettledRole).toBool());
    EXPECT_EQ(at(model, 1, First, Result, Qt::ToolTipRole).toString(), QStringLiteral("Conflict, not settled yet"));
    // The added record.
    EXPECT_EQ(at(model, 3, Record, Base).toString(), QStringLiteral("Absent"));
    EXPECT_EQ(at(model, 3, Record, Mod1).toString(), QStringLiteral("+ Present"));
    EXPECT_EQ(at(model, 3, First, Result).toString(), QStringLiteral("+ 10"));
    // First sound and the other-sounds ID that follows it.
    EXPECT_EQ(countText(window), QStringLiteral("2 conflicts left"));
    EXPECT_FALSE(applyEnabled(window));
}

TEST(MergeWindow, KeysTakeACellARowOrAModsSideAndChoicesAreTakenBack)
{
    MergeFixture f;
    MergeWindow &window = f.bothMods();
    const MergeModel &model = window.model();
    QTableView *view = window.view();

    // Enter on mod 2's first sound of 21: that cell alone.
    view->setCurrentIndex(window.filter().index(1, column(model, First, Mod2)));
    press(window, Qt::Key_Return);
    EXPECT_EQ(at(model, 1, First, Result).toString(), QStringLiteral("! 1520"));
    EXPECT_EQ(countText(window), QStringLiteral("1 conflict left"));
    EXPECT_FALSE(applyEnabled(window));
    // A result cell takes nothing.
    view->setCurrentIndex(window.filter().index(1, column(model, First, Result)));
    press(window, Qt::Key_Space);
    EXPECT_EQ(model.conflictsLeft(), 1u);

    // Ctrl+1 on the row: mod 1's whole record.
    press(window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(at(model, 1, First, Result).toString(), QStringLiteral("! 1510"));
    // Bold marks the side whose value was taken.
    EXPECT_TRUE(at(model, 1, First, Mod1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(countText(window), QStringLiteral("0 conflicts left"));
    EXPECT_TRUE(applyEnabled(window));

    // Ctrl+Z, twice: back to both conflicts.
    press(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(at(model, 1, First, Result).toString(), QStringLiteral("! 1520"));
    press(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(countText(window), QStringLiteral("2 conflicts left"));

    // Ctrl+Shift+2: mod 2 wins wherever it takes part, and nowhere else.
    press(window, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(model.conflictsLeft(), 0u);
    EXPECT_EQ(at(model, 1, First, Result).toString(), QStringLiteral("! 1520"));
    EXPECT_EQ(at(model, 0, Status, Result).toString(), QStringLiteral("* 1"));
    // Ctrl+0: the base's record for the row.
    press(window, Qt::Key_0, Qt::ControlModifier);
    // The mark stays after settling, because the mods still disagree about this field even though
    // the base's value was chosen.
    EXPECT_EQ(at(model, 1, First, Result).toString(), QStringLiteral("! 1500"));
}

TEST(MergeWindow, ConflictsOnlyKeepsTheRowsOfConflictsOnceChosen)
{
    MergeFixture f;
    MergeWindow &window = f.bothMods();
    auto *only = window.findChild<QCheckBox *>(QStringLiteral("conflictsOnly"));
    only->setChecked(true);
    QAbstractItemModel *shown = window.view()->model();
    ASSERT_EQ(shown->rowCount(), 1);
    EXPECT_EQ(shown->index(0, MergeModel::Id).data().toInt(), 21);
    // Taken from the view's own model, where 21 is now row 0 instead of row 1.
    window.view()->setCurrentIndex(shown->index(0, MergeModel::Id));
    QTest::keyClick(window.view(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(window.model().conflictsLeft(), 0u);
    // The filter goes by whether a row has a conflict between the mods, not by whether it is still
    // open, so the row doesn't vanish under the user when it is settled.
    EXPECT_EQ(shown->rowCount(), 1);
    only->setChecked(false);
    EXPECT_EQ(shown->rowCount(), 4);
}

TEST(MergeWindow, ApplyIsOneUndoStepAndSaveWritesTheMergedTable)
{
    MergeFixture f;
    MergeWindow *window = &f.bothMods();
    // The pointer turns null when the window is destroyed, which lets the test see the deletion
    // without touching a dead object.
    QPointer<MergeWindow> watch(window);
    press(*window, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    window->findChild<QPushButton *>(QStringLiteral("apply"))->click();
    // Deletion put off with deleteLater() waits for an event loop, and none runs here. Asking for
    // this event type by name carries it out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());

    std::vector<RelinkRecord> expected = tableMod();
    // Mod 1 wins everywhere it takes part, but it leaves 5 alone, so the patch's status still
    // comes through. The expected table is mod 1's plus this one value.
    expected[2].Pole = 0; // mod 2's status for 5
    EXPECT_EQ(f.document.table().Records(), expected);
    ASSERT_EQ(f.document.undoStack().count(), 1);
    EXPECT_EQ(f.document.undoStack().undoText(), QStringLiteral("Merge of 2 mods"));
    f.document.undoStack().undo();
    EXPECT_EQ(f.document.table().Records(), sampleRecords());
    // Undoing the one step also brings the document back to its unmodified state.
    EXPECT_FALSE(f.document.isModified());
    f.document.undoStack().redo();
    EXPECT_EQ(f.document.table().Records(), expected);

    ASSERT_TRUE(f.files.save()) << f.messages.lastText().toStdString();
    // Compares what was written to disk, expanded again, not the document in memory. The redo
    // above is what puts the merged records back before saving.
    EXPECT_EQ(decoded(f.program.expand(f.basePath)), expected);
}

TEST(MergeWindow, WithoutAnOpenTableOpenAsksForTheBaseFirst)
{
    MergeFixture f(false);
    // Queued ahead of the mod, as the base is asked for first. The two requests counted at the end
    // are these two questions.
    f.chooser.answers.push_back(f.basePath);
    MergeWindow *window = f.merged(f.tablePath);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(f.document.sourcePath(), f.basePath);
    // Three rows, not four: 7 and 21 changed and 300 added. Record 5 is touched only by the patch,
    // which isn't in this merge.
    EXPECT_EQ(window->model().rowCount(), 3);
    EXPECT_EQ(f.chooser.requests.size(), 2u);
}

TEST(MergeWindow, FollowsTheLanguage)
{
    MergeFixture f;
    MergeWindow &window = f.bothMods();
    QTranslator german;
    // Checked before installing, so a failed load leaves the test with no translator in place.
    ASSERT_TRUE(german.load(QStringLiteral(QUILLMOOR_QM_FOLDER "/quillmoor_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Language changes reach widgets as posted events, and no event loop runs here, so they are
    // delivered by hand before any text is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(countText(window), QStringLiteral("2 Konflikte übrig"));
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("apply"))->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mods zusammenführen - Quillmoor"));
    EXPECT_EQ(window.model().headerData(MergeModel::FirstGroupColumn, Qt::Horizontal).toString(),
              QStringLiteral("Datensatz\nBasis"));
    // The application is shared by the tests in this program, and the others compare English
    // texts, so the translator has to come out again.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(countText(window), QStringLiteral("2 conflicts left"));
}

// One file to be refused. The bytes are made by a function, so they are built when the case runs
// and not while the program starts. compressed chooses between writing through the compression
// tool and writing as is. reason is only a part of the message, which lets an entry stop before
// wording that varies.
struct BadMod
{
    const char *name;
    QByteArray (*bytes)();
    bool compressed;
    const char *reason;
};

QByteArray fortyByteRecords()
{
    QByteArray bytes = relinkTable(sampleRecords());
    auto *data = reinterpret_cast<std::uint8_t *>(bytes.data());
    RelinkHeader header = relink::decodeHeader(data);
    // With three records this gives 4 + 120 = 124, where 48-byte records would give 4 + 144 = 148.
    // The size in the header and the truncated length below have to agree on 40 bytes a record;
    // otherwise the file would be refused as damaged and not for its record size.
    header.DataSize = 4 + 3 * 40;
    relink::encodeHeader(header, data);
    bytes.truncate(qsizetype(relink::HeaderSize) + 3 * 40);
    return bytes;
}

const BadMod BadMods[] = {
    {"notes.txt", [] { return QByteArray("just some words\n"); }, false,
     "It is neither a relink table nor a CSV patch (as a patch, line 1: "},
    {"short.bin", [] { return relinkTable(sampleRecords()).left(60); }, true, "It could not be read as a relink table:\n"},
    {"wide.bin", fortyByteRecords, true, "Its records are 40 bytes long, not the 48 bytes of a relink table."},
    {"volume.csv", [] { return QByteArray("id,first_sound,volume\n7,1,2\n"); }, false,
     "The patch names columns of no field a merge takes: volume."},
};

TEST(MergeWindow, AModItCannotTakeIsRefusedWithItsReasonAndNothingChanges)
{
    for (const BadMod &bad : BadMods) {
        SCOPED_TRACE(bad.name);
        // A new fixture for each case, so that exactly one message is expected and no earlier mod
        // is in the merge.
        MergeFixture f;
        const QString path = f.program.userFile(QString::fromLatin1(bad.name));
        ASSERT_TRUE(bad.compressed ? f.program.writeCompressedBytes(path, bad.bytes()) : writeAll(path, bad.bytes()));
        EXPECT_EQ(f.merged(path), nullptr);
        ASSERT_EQ(f.messages.shown.size(), 1u);
        const QString text = f.messages.lastText();
        // The path is shown with the platform's separators, so the expected text has to convert it
        // as well.
        EXPECT_TRUE(text.startsWith(QStringLiteral("This file was not added to the merge:\n")
                                    + QDir::toNativeSeparators(path) + QLatin1Char('\n')))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(bad.reason))) << text.toStdString();
        EXPECT_EQ(f.document.table().Records(), sampleRecords());
        EXPECT_EQ(f.document.undoStack().count(), 0);
    }
}

TEST(MergeWindow, AFileGivenTwiceIsRefusedAndAModOfTheBasesRecordsIsSaid)
{
    MergeFixture f;
    // The open table's own file, by a link (on Windows QFile::link makes a
    // shell shortcut, a file of its own, so a second name is the case there).
    const QString link = f.program.userFile(QStringLiteral("link.bin"));
#ifdef Q_OS_WIN
    // The casts hold because wchar_t is 16 bits on Windows, like QString's units. The temporary
    // strings live until the whole call is done.
    ASSERT_TRUE(CreateHardLinkW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(link).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(f.basePath).utf16()),
                                nullptr));
#else
    ASSERT_TRUE(QFile::link(f.basePath, link));
#endif
    EXPECT_EQ(f.merged(link), nullptr);
    EXPECT_TRUE(f.messages.lastText().endsWith(QStringLiteral("It is the open table's own file.")))
        << f.messages.lastText().toStdString();

    // A mod named again by another spelling.
    MergeWindow *window = f.merged(f.tablePath);
    ASSERT_NE(window, nullptr);
    // Goes up and back into the same folder, so the text differs from tablePath while the file is
    // the same. Comparing paths as plain strings would let it in twice.
    window->addMods({f.program.userFolder() + QStringLiteral("../user files/league.bin")});
    EXPECT_TRUE(f.messages.lastText().endsWith(QStringLiteral("It is already in the merge, as league.bin.")))
        << f.messages.lastText().toStdString();
    EXPECT_EQ(window->model().modCount(), 1u);

    // A copy of the base, dropped onto the window: said, and merged.
    const QString copy = f.program.userFile(QStringLiteral("copy.bin"));
    // Unlike the link above, this is a separate file with equal contents, so it is accepted as a
    // second mod and only a notice is shown.
    ASSERT_TRUE(QFile::copy(f.basePath, copy));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(copy)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Lets work queued by the drop run before the merge is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->model().modCount(), 2u);
    auto *notice = window->findChild<QLabel *>(QStringLiteral("notice"));
    EXPECT_EQ(notice->text(), QStringLiteral("copy.bin holds the table's records, so it changes nothing."));
    // Just the two refusals above. The notice for the copy is shown in the window and raises no
    // message box.
    EXPECT_EQ(f.messages.shown.size(), 2u);
}

TEST(MergeWindow, NoModChosenIsSaidAndOpensNothing)
{
    MergeFixture f;
    // No answer was queued, which stands for a chooser closed without a choice.
    f.merge.mergeMods();
    EXPECT_EQ(f.merge.mergeWindow(), nullptr);
    EXPECT_EQ(f.messages.lastText(), QStringLiteral("No mod was chosen, so nothing was merged."));
    EXPECT_EQ(f.document.undoStack().count(), 0);
}

TEST(MergeApply, ADroppedRecordMovesTheLaterOnesUpAndUndoPutsItBack)
{
    RelinkDocument document;
    document.openRecords(sampleRecords(), QStringLiteral("relink.bin"));
    // Leaves out 21, so 5 moves from place 2 to place 1, and the table grows from three records to
    // four. The last two are equal with the same ID, and both have to be kept.
    const std::vector<RelinkRecord> merged{sampleRecords()[0], sampleRecords()[2], added(), added()};
    // Records equal to the current ones are no change: the call returns false and adds no undo
    // step, which the count at the end confirms.
    EXPECT_FALSE(document.applyMerge(sampleRecords(), 1));
    ASSERT_TRUE(document.applyMerge(merged, 3));
    EXPECT_EQ(document.table().Records(), merged);
    EXPECT_EQ(document.undoStack().undoText(), QStringLiteral("Merge of 3 mods"));
    document.undoStack().undo();
    EXPECT_EQ(document.table().Records(), sampleRecords());
    document.undoStack().redo();
    EXPECT_EQ(document.table().Records(), merged);
    // Back to fewer records than before.
    ASSERT_TRUE(document.applyMerge({sampleRecords()[1]}, 1));
    EXPECT_EQ(document.table().Records(), std::vector<RelinkRecord>{sampleRecords()[1]});
    document.undoStack().undo();
    EXPECT_EQ(document.table().Records(), merged);
    // An undone step stays on the stack until something new is pushed, so both merges are still
    // counted.
    EXPECT_EQ(document.undoStack().count(), 2);
}

} // namespace
