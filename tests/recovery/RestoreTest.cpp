// Unsaved changes and a crash: the journal a killed editor leaves is offered
// back at the next start, and Restore gives the table of before the kill.
#include "MainWindowTestSupport.h"
#include "EditJournal.h"
#include "JournalFiles.h"
#include "ProgramLook.h"
#include "RelinkTableBytes.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

std::vector<RelinkRecord> opened()
{
    return {record(21, 0, 1500, 1600, 1500), record(5, 1, 1400, 1450, 1999), record(7, 0, 1300, 1350, 1300),
            record(9, 1, 1200, 1250, 1200), record(3, 0, 1100, 1150, 1100)};
}

std::vector<RelinkRecord> decoded(const QByteArray &bytes)
{
    std::vector<RelinkRecord> records;
    decodeRelinkTable({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())}, records);
    return records;
}

QStringList journals()
{
    return QDir(EditJournal::defaultFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files);
}

// An editor that edits `file` and is killed; the table it held.
std::vector<RelinkRecord> editAndKill(const TestProgramFolder &folder, const QString &file, int id = 2400)
{
    const QString expected = folder.appDir() + QStringLiteral("scratch/expected-%1").arg(id);
    QProcess child;
    child.start(QStringLiteral(QUILLMOOR_EDITING_CHILD),
                {folder.appDir(), file, expected, QString::number(id)});
    if (!child.waitForReadyRead(30'000) || !child.readAllStandardOutput().startsWith("ready"))
        return {};
    child.kill(); // SIGKILL: nothing of the editor's own runs
    child.waitForFinished(10'000);
    return decoded(readAll(expected));
}

struct Window
{
    explicit Window(const TestProgramFolder &folder) : window(folder.appDir()) {}
    frmMain window;
};

} // namespace

class RestoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        // Windows gives a test no folders of its own (XDG_* on Linux), and the
        // other tests' windows keep journals too: a name of its own does.
        QApplication::setApplicationName(QStringLiteral("Quillmoor RestoreTest"));
#else
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
#endif
        ProgramLook::apply();
    }

    void init() { QDir(EditJournal::defaultFolder()).removeRecursively(); }

    void restoreGivesTheTableOfBeforeTheKill()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const std::vector<RelinkRecord> before = editAndKill(folder, file);
        QCOMPARE(before.size(), opened().size() + 2);
        QCOMPARE(journals().size(), 1);

        FakeServices services;
        services.messages.answers.push_back(Answer::Restore);
        Window w(folder);
        w.window.offerRestore();
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        const Question &question = services.messages.asked[0];
        QVERIFY2(question.text.startsWith("Quillmoor closed without saving changes to table.bin (7 changes, last at "),
                 qPrintable(question.text));
        QVERIFY(question.text.endsWith("). Restore them?"));
        QCOMPARE(question.buttons, (std::vector<Answer>{Answer::Restore, Answer::Discard, Answer::Later}));
        QCOMPARE(question.defaultButton, Answer::Restore);

        RelinkDocument &document = w.window.document();
        QCOMPARE(document.table().Records(), before); // every field
        QVERIFY(document.isModified());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("table.bin[*] - Quillmoor"));
        // The window journals them now, in the one it restored.
        QCOMPARE(journals().size(), 1);
        while (document.undoStack().canUndo())
            document.undoStack().undo();
        QCOMPARE(document.table().Records(), opened());
        QVERIFY(!document.isModified());
        QCOMPARE(journals().size(), 0);
    }

    // The window goes on in the journal it restored: read back after a
    // further edit, that journal gives the table on show.
    void aRestoredJournalGoesOn()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        QVERIFY(!editAndKill(folder, file).empty());
        const QStringList left = journals();
        FakeServices services;
        services.messages.answers.push_back(Answer::Restore);
        Window w(folder);
        w.window.offerRestore();
        RelinkDocument &document = w.window.document();
        QVERIFY(document.editValues(0, 1, 4321, 4322));
        QCOMPARE(journals(), left);

        const QByteArray bytes = readAll(QDir(EditJournal::defaultFolder()).filePath(left.constFirst()));
        const journal::Contents contents =
            journal::read({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())});
        QCOMPARE(contents.state, journal::State::Complete);
        std::vector<RelinkRecord> table = contents.header.base;
        for (const journal::Step &step : contents.steps) {
            table.resize(step.countAfter);
            for (const auto &[row, record] : step.rows)
                table[row] = record;
        }
        QCOMPARE(table, document.table().Records());
    }

    void laterKeepsAndDiscardRemoves()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        QVERIFY(!editAndKill(folder, file).empty());
        FakeServices services;
        services.messages.answers = {Answer::Later, Answer::Discard};
        {
            Window w(folder);
            w.window.offerRestore();
            QCOMPARE(w.window.document().fileState(), RelinkDocument::FileState::None);
        }
        QCOMPARE(journals().size(), 1);
        {
            Window w(folder);
            w.window.offerRestore();
        }
        QCOMPARE(services.messages.asked.size(), std::size_t(2));
        QCOMPARE(journals().size(), 0);
        Window w(folder);
        w.window.offerRestore();
        QCOMPARE(services.messages.asked.size(), std::size_t(2)); // nothing more to offer
    }

    // Changed since: the question says so, and Restore puts the changes
    // onto the file as it is now (a record no change touched stays as the
    // file has it).
    void aFileChangedSince()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const std::vector<RelinkRecord> before = editAndKill(folder, file);
        std::vector<RelinkRecord> now = opened();
        now[4].Pole12 = 4242; // a record no step writes
        QThread::msleep(20);
        QCOMPARE(folder.makeUserFile(QStringLiteral("table.bin"), now), file);

        FakeServices services;
        services.messages.answers.push_back(Answer::Restore);
        Window w(folder);
        w.window.offerRestore();
        QVERIFY2(services.messages.asked[0].text.contains("The file has changed on disk since."),
                 qPrintable(services.messages.asked[0].text));
        std::vector<RelinkRecord> expected = before;
        expected[4].Pole12 = 4242;
        QCOMPARE(w.window.document().table().Records(), expected);
    }

    // Gone: the changes go into a new file named with the save dialog.
    void aFileGone()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const std::vector<RelinkRecord> before = editAndKill(folder, file);
        QVERIFY(QFile::remove(file));

        FakeServices services;
        services.messages.answers.push_back(Answer::Restore);
        const QString renamed = folder.userFile(QStringLiteral("restored.bin"));
        services.chooser.answers.push_back(renamed);
        Window w(folder);
        w.window.offerRestore();
        QVERIFY2(services.messages.asked[0].text.contains("and the file is no longer there. Restore them into a new file?"),
                 qPrintable(services.messages.asked[0].text));
        QCOMPARE(w.window.document().sourcePath(), renamed);
        QCOMPARE(w.window.document().table().Records(), before);
        QCOMPARE(decoded(folder.expand(renamed)), opened()); // the file holds the table the changes went onto
    }

    // Two windows, two journals: each is offered, one start at a time.
    void twoWindowsTwoJournals()
    {
        TestProgramFolder folder;
        const QString first = folder.makeUserFile(QStringLiteral("first.bin"), opened());
        const QString second = folder.makeUserFile(QStringLiteral("second.bin"), opened());
        const std::vector<RelinkRecord> firstBefore = editAndKill(folder, first, 2401);
        const std::vector<RelinkRecord> secondBefore = editAndKill(folder, second, 2402);
        QCOMPARE(journals().size(), 2);
        std::map<QString, std::vector<RelinkRecord>> restored;
        for (int start = 0; start < 2; ++start) {
            FakeServices services;
            services.messages.answers.push_back(Answer::Restore);
            Window w(folder);
            w.window.offerRestore();
            restored[w.window.document().fileName()] = w.window.document().table().Records();
            // Saved, so that the next start has only the other to offer.
            w.window.findChild<QAction *>("MnuSaveFile")->trigger();
        }
        QCOMPARE(restored[QStringLiteral("first.bin")], firstBefore);
        QCOMPARE(restored[QStringLiteral("second.bin")], secondBefore);
        QCOMPARE(journals().size(), 0);
    }

    // While there are unsaved changes there is a journal; Save, Discard at
    // the question and a clean close leave none, a failed Save keeps it.
    void aJournalOnlyWhileChangesAreUnsaved()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        FakeServices services;
        {
            Window w(folder);
            RelinkDocument &document = w.window.document();
            w.window.openFile(file);
            QCOMPARE(journals().size(), 0);
            document.editValues(0, 0, 1, 2);
            QCOMPARE(journals().size(), 1);
            QVERIFY(folder.replaceTool("exit 1")); // Save fails
            w.window.findChild<QAction *>("MnuSaveFile")->trigger();
            QCOMPARE(journals().size(), 1);
        }
        QCOMPARE(journals().size(), 0); // a clean close

        TestProgramFolder working;
        const QString table = working.makeUserFile(QStringLiteral("table.bin"), opened());
        const QString next = working.makeUserFile(QStringLiteral("other.bin"), opened());
        Window w(working);
        RelinkDocument &document = w.window.document();
        w.window.openFile(table);
        document.editValues(0, 0, 1, 2);
        w.window.findChild<QAction *>("MnuSaveFile")->trigger();
        QCOMPARE(journals().size(), 0);
        document.editValues(0, 0, 3, 4);
        QCOMPARE(journals().size(), 1);
        services.messages.answers.push_back(Answer::Discard);
        w.window.openFile(next);
        QCOMPARE(document.fileName(), QStringLiteral("other.bin"));
        QCOMPARE(journals().size(), 0);
    }

    // A journal that cannot be read is kept aside, named, and never replayed.
    void aDamagedJournalIsKeptAside()
    {
        TestProgramFolder folder;
        QDir().mkpath(EditJournal::defaultFolder());
        const QString damaged = EditJournal::defaultFolder() + QStringLiteral("/window-1-2-3.journal");
        QVERIFY(writeAll(damaged, "QMJOURN\n\x09\0\0\0garbage"));
        FakeServices services;
        Window w(folder);
        w.window.offerRestore();
        QVERIFY(services.messages.asked.empty());
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QVERIFY(services.messages.lastText().startsWith("These records of unsaved changes could not be read"));
        QVERIFY(services.messages.lastText().contains("window-1-2-3.journal.kept"));
        QVERIFY(!QFile::exists(damaged));
    }
};

QTEST_MAIN(RestoreTest)
#include "RestoreTest.moc"
