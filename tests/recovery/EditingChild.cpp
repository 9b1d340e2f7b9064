// An editor that edits a table and is then killed, for the restore tests:
//
//   EditingChild APPDIR FILE EXPECTED [ID]
//       Opens FILE in a window of the program folder APPDIR, makes steps of
//       every kind (a typing run, a status change, an add of ID, an import
//       and its undo and redo, an edit after them), writes the table it then
//       holds to EXPECTED, says "ready" and waits to be killed.
#include "EditJournal.h"
#include "PatchPlan.h"
#include "RelinkDocument.h"
#include "RelinkCodec.h"
#include "frmMain.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QThread>

#include <iostream>

using namespace quillmoor;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // Windows gives a test no folders of its own (XDG_* on Linux), and the
    // other tests' windows keep journals too: a name of its own does.
    QApplication::setApplicationName(QStringLiteral("Quillmoor RestoreTest"));
#else
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
#endif
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    frmMain window(arguments[1]);
    window.openFile(arguments[2]);
    RelinkDocument &document = window.document();
    if (document.fileState() != RelinkDocument::FileState::Loaded)
        return 1;
    const std::int16_t id = arguments.size() > 4 ? std::int16_t(arguments[4].toShort()) : std::int16_t(2400);

    document.editValues(0, 0, 1, 1600, 7);
    document.editValues(0, 0, 17, 1600, 7); // the same typing run
    document.editValues(1, 3, 1400, 1451);
    QLineEdit *newId = window.findChild<QLineEdit *>(QStringLiteral("ID_txt"));
    newId->setText(QString::number(id));
    document.addRecord(newId->text().toStdU16String());
    PatchPlan plan;
    plan.changes.push_back({2, PlannedField::SecondNameSound, document.table().recordAt(2).TwoValue, 77});
    plan.added.push_back(RelinkRecord{.ID = 3000, .Pole = 1, .FirstValue = 5, .TwoValue = 6, .ThreeValue = 5});
    document.applyPlan(plan);
    document.undoStack().undo();
    document.undoStack().redo();
    document.editValues(3, 1, 9, 9);

    const std::vector<std::uint8_t> table = encodeRelinkTable(document.table().Records());
    QFile expected(arguments[3]);
    if (!expected.open(QIODevice::WriteOnly)
        || expected.write(reinterpret_cast<const char *>(table.data()), qint64(table.size())) != qint64(table.size()))
        return 1;
    expected.close();
    std::cout << "ready" << std::endl;
    for (;;)
        QThread::sleep(1);
}
