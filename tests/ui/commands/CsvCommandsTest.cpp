// The CSV commands: export of the whole table and of the changes, import
// with its preview as one undo step, and each refusal naming its file and
// line.
#include "TableTestSupport.h"

#include "ImportPreviewDialog.h"
#include "RelinkCsv.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTableView>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// The arguments are ID, status, first sound, second-name sound and other-sounds ID. The IDs are
// deliberately out of order, since the tests address records by position: 0 is ID 21, 1 is ID 5
// and 2 is ID 9. In each record the other-sounds ID equals the first sound, which the import test
// depends on.
std::vector<RelinkRecord> records()
{
    return {rec(21, 0, 1510, 1620, 1510), rec(5, 1, 30, 40, 30), rec(9, 0, 11, 12, 11)};
}

// The name is the action's object name and must exist in the window, because the result of the
// lookup is used directly. The command has run when this returns, so tests queue the chooser's
// answer beforehand and inspect the outcome right after.
void trigger(TableFixture &t, const char *name)
{
    t.window.findChild<QAction *>(QLatin1String(name))->trigger();
}

// The expected bytes come from the CSV writer itself, so the export tests check which records are
// written and in what order, not the format.
QByteArray csvOf(const std::vector<RelinkRecord> &records)
{
    return QByteArray::fromStdString(writeRelinkCsv(records));
}

TEST(CsvExport, WritesTheWholeTable)
{
    TableFixture t(records());
    t.chooser.answers.push_back(t.path(QStringLiteral("all.csv")));
    trigger(t, "exportAll");
    EXPECT_EQ(TableFixture::read(t.path(QStringLiteral("all.csv"))), csvOf(records()));
    ASSERT_EQ(t.chooser.requests.size(), 1u);
    EXPECT_TRUE(t.chooser.requests[0].second);
    EXPECT_EQ(t.chooser.requests[0].first.defaultSuffix, QStringLiteral("csv"));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST(CsvExport, ChangesAreTheChangedThenTheAddedRecords)
{
    TableFixture t(records());
    trigger(t, "exportChanges");
    // With nothing changed the command stops at the message, before a file name is asked for.
    EXPECT_EQ(t.messages.lastText(),
              QStringLiteral("No record differs from the file as opened, so nothing was exported."));
    EXPECT_TRUE(t.chooser.requests.empty());

    // Row 2 is ID 9, and the new record 2400 goes to the end as position 3. The patch therefore
    // holds positions 2 and 3, while the untouched IDs 21 and 5 stay out.
    ASSERT_TRUE(t.model.setData(t.model.index(2, RelinkTableModel::FirstSound), 99));
        ASSERT_EQ(t.document.addRecord(u"2400"), 2400);
    t.chooser.answers.push_back(t.path(QStringLiteral("patch.csv")));
    trigger(t, "exportChanges");
    EXPECT_EQ(TableFixture::read(t.path(QStringLiteral("patch.csv"))),
              csvOf({t.records()[2], t.records()[3]}));
}

TEST(CsvExport, AFailedWriteNamesTheFile)
{
    TableFixture t(records());
    // The folder does not exist, so the file cannot be created. Only the start of the message is
    // compared, as the reason that follows the path may differ between systems.
    const QString path = t.path(QStringLiteral("missing folder/all.csv"));
    t.chooser.answers.push_back(path);
    trigger(t, "exportAll");
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.lastText().startsWith(QStringLiteral("The CSV file could not be written:\n")
                                                 + QDir::toNativeSeparators(path) + QLatin1Char('\n')))
        << t.messages.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(CsvImport, ASpreadsheetsFileIsPreviewedThenAppliedAsOneStep)
{
    TableFixture t(records());
    // Byte-order mark, semicolons, CR LF, quotes, any column order, an
    // unknown column, a status word, an empty cell, an ID without a record.
    const QString path = t.write(QStringLiteral("sheet.csv"),
                                 "\xEF\xBB\xBF" "first_sound;Notes;ID;status\r\n"
                                 "\"1600\";\"a; b\";21;\r\n"
                                 ";;5;NATIONALS\r\n"
                                 "77;;3000;club\r\n");
    t.chooser.answers.push_back(path);
    trigger(t, "importCsv");
    ImportPreviewDialog *preview = t.csv.preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.lastText().toStdString();
    EXPECT_EQ(preview->findChild<QLabel *>(QStringLiteral("summary"))->text(),
              QStringLiteral("sheet.csv changes 2 records and adds 1."));
    // 21: first_sound and other_sounds_id; 5: status; then the added record.
    const QAbstractItemModel *changes = preview->changesView()->model();
    // The summary counts records, but this model has a row for each changed field and one for each
    // added record: two rows for ID 21, one for ID 5 and one for ID 3000. The empty first_sound
    // cell of ID 5 leaves its 30 alone and so gives no row.
    ASSERT_EQ(changes->rowCount(), 4);
    const auto cell = [&](int row, int column) { return changes->index(row, column).data().toString(); };
    // The columns are the position counted from 1, the ID, a name, the field, the old value and
    // the new value.
    EXPECT_EQ(QStringList({cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4), cell(0, 5)}),
              QStringList({"1", "21", "AUSTRIA", "First sound", "1510", "1600"}));
    EXPECT_EQ(QStringList({cell(2, 2), cell(2, 3)}), QStringList({"ENGLAND", "Status"}));
    // An added record shows its fields together in the last column. The status word club becomes
    // 1, the missing second-name sound becomes 0, and the other-sounds ID takes the first sound's
    // 77.
    EXPECT_EQ(QStringList({cell(3, 0), cell(3, 1), cell(3, 2), cell(3, 3), cell(3, 5)}),
              QStringList({"4", "3000", "CL MANCHESTER UNITED", "added",
                           "Status 1, First sound 77, Second-name sound 0, Other-sounds ID 77"}));
    // The field column fits the longest field name.
    const QTableView *view = preview->changesView();
    EXPECT_GT(view->columnWidth(3), view->fontMetrics().horizontalAdvance(QStringLiteral("second_name_sound")));
    EXPECT_EQ(t.records(), records()); // nothing yet

    // QPointer turns null if the dialog is destroyed, so the assertion after accept() proves it
    // still exists before its members are read.
    const QPointer<ImportPreviewDialog> closed = preview;
    preview->accept();
    // The closed preview lets go of its plan and its rows at once, before
    // it is deleted.
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(closed->changesView(), nullptr);
    EXPECT_EQ(closed->plan().changes.size(), 0u);
    ASSERT_EQ(t.records().size(), 4u);
    EXPECT_EQ(t.records()[0].FirstValue, 1600);
    // The file has no column for this field: it held the same 1510 as the first sound and follows
    // it to 1600.
    EXPECT_EQ(t.records()[0].ThreeValue, 1600);
    EXPECT_EQ(t.records()[1].Pole, 0);
    EXPECT_EQ(t.records()[3].ID, 3000);
    EXPECT_EQ(t.document.undoStack().count(), 1);
    // A single undo must take back both edited records and the added one.
    t.document.undoStack().undo();
    EXPECT_EQ(t.records(), records());
}

TEST(CsvImport, ACancelledPreviewChangesNothing)
{
    TableFixture t(records());
    // The file holds a real change, 1510 to 1, because a file that changes nothing would open no
    // preview to cancel.
    t.chooser.answers.push_back(t.write(QStringLiteral("a.csv"), "id,first_sound\n21,1\n"));
    trigger(t, "importCsv");
    ASSERT_NE(t.csv.preview(), nullptr);
    t.csv.preview()->reject();
    EXPECT_EQ(t.records(), records());
    EXPECT_EQ(t.document.undoStack().count(), 0);
}

TEST(CsvImport, ATableChangedUnderThePreviewIsNotImported)
{
    TableFixture t(records());
    t.chooser.answers.push_back(t.write(QStringLiteral("a.csv"), "id,first_sound\n21,1\n"));
    trigger(t, "importCsv");
    ASSERT_NE(t.csv.preview(), nullptr);
    // This edit comes after the preview has worked out its changes from the old 1510. Accepting
    // must then keep the 2 rather than write the file's 1, and the one undo step counted below is
    // this edit's own.
    ASSERT_TRUE(t.model.setData(t.model.index(0, RelinkTableModel::FirstSound), 2));
    t.csv.preview()->accept();
    EXPECT_EQ(t.records()[0].FirstValue, 2);
    EXPECT_EQ(t.document.undoStack().count(), 1);
    EXPECT_TRUE(t.messages.lastText().startsWith(QStringLiteral("The table changed while the preview was open")));
}

TEST(CsvImport, RefusalsNameTheFileAndLineAndImportNothing)
{
    struct Case
    {
        const char *csv;
        int line;
    };
    const Case cases[] = {
        {"id,first_sound\n21,5\n9,70000\n", 3}, // not a 16-bit number
        {"id,status\n21,1\n0,1\n", 3},          // ID outside 1..32767
        {"id,status\n21,1\n5,1,9\n", 3},        // more cells than the header
        {"id,status\n\"21,1\n", 2},             // a quote never closed
        {"status\n1\n", 1},                     // no id column
    };
    for (const Case &c : cases) {
        // A new fixture for each case keeps the message count and the queued answers separate, so
        // exactly one message must come from this file.
        TableFixture t(records());
        const QString path = t.write(QStringLiteral("bad.csv"), c.csv);
        t.chooser.answers.push_back(path);
        trigger(t, "importCsv");
        EXPECT_EQ(t.csv.preview(), nullptr) << c.csv;
        ASSERT_EQ(t.messages.shown.size(), 1u) << c.csv;
        const QString text = t.messages.lastText();
        EXPECT_TRUE(text.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(":%1: ").arg(c.line)))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\nNothing was imported."))) << text.toStdString();
        EXPECT_EQ(t.records(), records());
    }
}

TEST(CsvImport, AnUnreadableOrIdleFileIsTold)
{
    TableFixture t(records());
    const QString missing = t.path(QStringLiteral("none.csv"));
    t.chooser.answers.push_back(missing);
    trigger(t, "importCsv");
    EXPECT_TRUE(t.messages.lastText().startsWith(QStringLiteral("The CSV file could not be read:\n")
                                                 + QDir::toNativeSeparators(missing) + QLatin1Char('\n')));
    // The file is readable and well formed, but 1510 is what ID 21 already has, so the result is a
    // message instead of an empty preview.
    t.chooser.answers.push_back(t.write(QStringLiteral("same.csv"), "id,first_sound\n21,1510\n"));
    trigger(t, "importCsv");
    EXPECT_TRUE(t.messages.lastText().startsWith(QStringLiteral("The CSV file changes nothing in the table:")));
    EXPECT_EQ(t.csv.preview(), nullptr);
}

TEST(CsvCommands, NeedAnOpenTable)
{
    TableFixture t(records());
    auto *import = t.window.findChild<QAction *>(QStringLiteral("importCsv"));
    EXPECT_TRUE(import->isEnabled());
    // Opening an empty list counts as having no table: the same import action, enabled a moment
    // ago, must switch off along with the export.
    t.document.openRecords({}, QStringLiteral("empty.bin"));
    EXPECT_FALSE(import->isEnabled());
    EXPECT_FALSE(t.window.findChild<QAction *>(QStringLiteral("exportAll"))->isEnabled());
}

} // namespace
