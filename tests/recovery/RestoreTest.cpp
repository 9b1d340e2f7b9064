// Unsaved changes and a crash: the journal a killed editor leaves is offered
// back at the next start, and Restore gives the table of before the kill.
#include "MainWindowTestSupport.h"
#include "EditJournal.h"
#include "FileIdentity.h"
#include "HeapWatch.h"
#include "JournalFiles.h"
#include "JournalReplay.h"
#include "ProgramLanguage.h"
#include "ProgramLook.h"
#include "QuestionBox.h"
#include "RelinkCodec.h"
#include "SmallDisk.h"
#include "StartWindows.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QDateTime>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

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

QString journalPath(const QString &name)
{
    return QDir(EditJournal::defaultFolder()).filePath(name + QLatin1String(JournalFiles::Suffix));
}

// A journal as a killed window leaves it, of `steps` onto `file` as it is
// now, without a lock.
void leaveJournal(const QString &name, const QString &file, const std::vector<RelinkRecord> &base,
                  const std::vector<journal::Step> &steps)
{
    journal::Header header;
    header.sourcePath = file.toStdString();
    header.fileName = QFileInfo(file).fileName().toStdString();
    const FileIdentity identity = FileIdentity::of(file);
    header.device = identity.device;
    header.inode = identity.inode;
    header.size = identity.size;
    header.modifiedNs = identity.modifiedNs;
    header.base = base;
    const QByteArray digest = JournalReplay::digestOf(base);
    header.checksum.assign(digest.begin(), digest.end());
    std::vector<std::uint8_t> bytes = journal::encodeStart(header);
    for (const journal::Step &step : steps) {
        const std::vector<std::uint8_t> frame = journal::encodeStep(step);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    QDir().mkpath(EditJournal::defaultFolder());
    QFile journal(journalPath(name));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    QCOMPARE(journal.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
    QVERIFY(journal.flush());
    // Listed in the order of their last steps.
    QVERIFY(journal.setFileTime(QDateTime::fromMSecsSinceEpoch(steps.back().timeMs), QFileDevice::FileModificationTime));
}

// One change at `timeMs`: record 1's first sound.
// One change `ms` after the start of a day journals can have been written
// on (4 Jan 2027).
journal::Step oneChange(std::int64_t ms, std::int16_t value = 4444)
{
    constexpr std::int64_t DayOfJournals = 1'799'020'800'000;
    return {DayOfJournals + ms, false, std::uint32_t(opened().size()), {{1, record(5, 1, value, 1450, 1999)}}};
}

// The table a journal read back gives.
std::vector<RelinkRecord> journalled(const QString &path)
{
    const QByteArray bytes = readAll(path);
    const journal::Contents contents =
        journal::read({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())});
    return journal::replay(contents.header.base, contents.steps);
}

// Answers each question by running `onAsk` first, as a user at another
// window would act while this one asks.
class ActingMessages final : public MessageBoxes
{
public:
    void show(QWidget *, const Message &message) override { shown.push_back(message); }
    Answer ask(QWidget *, const Question &question) override
    {
        asked.push_back(question);
        if (onAsk)
            std::exchange(onAsk, {})();
        return Answer::Restore;
    }
    std::function<void()> onAsk;
    std::vector<Message> shown;
    std::vector<Question> asked;
};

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
        // English as the user reads it, with its plural forms.
        ProgramLanguage::install(QStringLiteral("en"), QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR));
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
        QVERIFY2(question.text.startsWith("Quillmoor closed without saving changes to table.bin (7 changes, the last on "),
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
        // Its commands are those of the last step restored.
        const auto *undo = w.window.findChild<QAction *>(QStringLiteral("MnuUndo"));
        const auto *redo = w.window.findChild<QAction *>(QStringLiteral("MnuRedo"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("&Undo Restored step"));
        QVERIFY(!redo->isEnabled());
        while (document.undoStack().canUndo())
            document.undoStack().undo();
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        QCOMPARE(document.table().Records(), opened());
        QVERIFY(!document.isModified());
        QCOMPARE(journals().size(), 0);
    }

    // Once the table is opened, the journal's start is written ahead on a
    // thread of its own: the first edit renames it into place and appends
    // its step, and nothing of it stays where no edit comes.
    void theStartWrittenAheadBecomesTheJournal()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const QDir journalsFolder(EditJournal::defaultFolder());
        const QStringList ahead{QStringLiteral("*") + QLatin1String(JournalFiles::Suffix)
                                + QLatin1String(JournalFiles::PreparedSuffix)};
        {
            Window w(folder);
            w.window.openFile(file);
            QTRY_VERIFY(w.window.journal().isPrepared());
            QCOMPARE(journalsFolder.entryList(ahead, QDir::Files).size(), 1);
            QCOMPARE(journals().size(), 0);
            RelinkDocument &document = w.window.document();
            QVERIFY(document.editValues(1, 1, 4321, 4322));
            QCOMPARE(journalsFolder.entryList(ahead, QDir::Files).size(), 0);
            QCOMPARE(journals().size(), 1);
            QCOMPARE(journalled(journalsFolder.filePath(journals().constFirst())), document.table().Records());
        }
        {
            Window w(folder);
            w.window.openFile(file);
            QTRY_VERIFY(w.window.journal().isPrepared());
        }
        QCOMPARE(journalsFolder.entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A start written ahead by a window that is gone holds no step: the
    // next start removes it, and leaves that of a window that lives.
    void aStartWrittenAheadByAWindowGoneGoes()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        Window w(folder);
        w.window.openFile(file);
        QTRY_VERIFY(w.window.journal().isPrepared());
        const QString gone = journalPath(QStringLiteral("gone")) + QLatin1String(JournalFiles::PreparedSuffix);
        QFile left(gone);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();

        const JournalFiles::Left taken = JournalFiles::takeAbandoned(EditJournal::defaultFolder());
        QVERIFY(taken.journals.empty());
        QVERIFY(!QFile::exists(gone));
        const QStringList ahead{QStringLiteral("*") + QLatin1String(JournalFiles::PreparedSuffix)};
        QCOMPARE(QDir(EditJournal::defaultFolder()).entryList(ahead, QDir::Files).size(), 1);
        QVERIFY(w.window.document().editValues(1, 1, 4321, 4322));
        QCOMPARE(journals().size(), 1);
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

    // The questions whose answers keep or lose the changes say so on their
    // buttons, in the program's own words and the window's language, and
    // Return never loses them: the boxes the user would see, built from
    // what the window asked.
    void theButtonsSayWhatTheyDoInEachLanguage()
    {
        struct Case
        {
            const char *language;
            QStringList restore;
            QStringList save;
            const char *dated; // the date and the time, each with its word
        };
        const Case cases[] = {
            {"de", {"Änderungen wiederherstellen", "Änderungen verwerfen", "Später"},
             {"Speichern", "Änderungen verwerfen", "Abbrechen"}, "(1 Änderung, am "},
            {"fr", {"Restaurer les modifications", "Abandonner les modifications", "Plus tard"},
             {"Enregistrer", "Abandonner les modifications", "Annuler"}, "(1 modification, le "},
        };
        for (const Case &c : cases) {
            QDir(EditJournal::defaultFolder()).removeRecursively();
            const QString language = QString::fromLatin1(c.language);
            QCOMPARE(ProgramLanguage::install(language, QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR)), language);
            TestProgramFolder folder;
            const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
            leaveJournal(QStringLiteral("window-1"), file, opened(), {oneChange(1'000'000)});
            FakeServices services;
            services.messages.answers = {Answer::Restore, Answer::Cancel};
            Window w(folder);
            w.window.offerRestore();
            w.window.findChild<QAction *>("mnuQuit")->trigger();
            QCOMPARE(services.messages.asked.size(), std::size_t(2));
            QVERIFY2(services.messages.asked[0].text.contains(QString::fromUtf8(c.dated)),
                     qPrintable(services.messages.asked[0].text));
            for (const auto &[question, captions] : {std::pair{services.messages.asked[0], c.restore},
                                                     std::pair{services.messages.asked[1], c.save}}) {
                QuestionBox box(&w.window, question);
                QStringList shown;
                for (const Answer answer : question.buttons)
                    shown.append(box.button(answer)->text());
                QCOMPARE(shown, captions);
                QCOMPARE(static_cast<QAbstractButton *>(box.defaultButton()), box.button(question.buttons.front()));
                QCOMPARE(box.buttonRole(box.button(Answer::Discard)), QMessageBox::DestructiveRole);
            }
        }
        ProgramLanguage::install(QStringLiteral("en"), QStringLiteral(QUILLMOOR_TRANSLATIONS_DIR));
    }

    // Whatever a question asks, Return does not take an answer that loses
    // data: the first safe one is the default.
    void aDestructiveAnswerIsNeverTheDefault()
    {
        const Question question{QStringLiteral("Lose them?"), {}, MessageIcon::Question,
                                {Answer::Discard, Answer::DiscardAll, Answer::Later}, Answer::Discard, Answer::Later};
        QuestionBox box(nullptr, question);
        QCOMPARE(static_cast<QAbstractButton *>(box.defaultButton()), box.button(Answer::Later));
        QCOMPARE(box.button(Answer::Discard)->text(), QStringLiteral("Discard Changes"));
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

    // Another table copied over the file: the changes go onto its records of
    // the same IDs, field by field, and its records stay as they are; an add
    // whose ID it has is said, and left out only when the user agrees.
    void aFileReplacedSince()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const std::vector<RelinkRecord> before = editAndKill(folder, file);
        QCOMPARE(before.size(), opened().size() + 2); // IDs 2400 and 3000 added
        // Fields no step writes, so that a record written whole shows.
        const auto replaced = [](RelinkRecord r) {
            r.Pole5 = -5;
            r.Pole12 = 4242;
            return r;
        };
        const std::vector<RelinkRecord> was = opened();
        const std::vector<RelinkRecord> now = {replaced(was[3]), record(100, 1, 2, 3, 4), replaced(was[4]),
                                               replaced(was[0]), record(2400, 0, 5, 6, 7), replaced(was[1]),
                                               replaced(was[2])};
        QThread::msleep(20);
        QCOMPARE(folder.makeUserFile(QStringLiteral("table.bin"), now), file);

        FakeServices services;
        {
            services.messages.answers = {Answer::Restore, Answer::No};
            Window w(folder);
            w.window.offerRestore();
            QCOMPARE(services.messages.asked.size(), std::size_t(2));
            QCOMPARE(services.messages.asked[1].text,
                     QStringLiteral("These changes to table.bin do not fit the table as it is now:\n\n"
                                    "add ID 2400: the table already has a record of this ID\n\n"
                                    "Restore the other changes without them?"));
            QCOMPARE(services.messages.asked[1].defaultButton, Answer::No);
            QCOMPARE(w.window.document().table().Records(), now); // nothing went on
            QVERIFY(!w.window.document().isModified());
            QVERIFY(services.messages.lastText().startsWith("The changes to table.bin were not restored"));
        }
        QCOMPARE(journals().size(), 1);

        services.messages.answers = {Answer::Restore, Answer::Yes};
        Window w(folder);
        w.window.offerRestore();
        RelinkDocument &document = w.window.document();
        const std::vector<RelinkRecord> expected = {replaced(before[3]), now[1], now[2], replaced(before[0]), now[4],
                                                    replaced(before[1]), replaced(before[2]), before[6]};
        QCOMPARE(document.table().Records(), expected);
        // Each change that went on is one undo step, as it was.
        QCOMPARE(document.undoStack().count(), 6);
        while (document.undoStack().canUndo())
            document.undoStack().undo();
        QCOMPARE(document.table().Records(), now);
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

    // A file named at start opens beside the restored changes, never asking
    // to throw them away; Quit then asks of them before the program ends.
    void aFileNamedAtStartOpensBesideTheRestore()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const QString named = folder.makeUserFile(QStringLiteral("named.bin"), opened());
        const std::vector<RelinkRecord> before = editAndKill(folder, file);
        FakeServices services;
        services.messages.answers = {Answer::Restore, Answer::Cancel};
        StartWindows windows(folder.appDir());
        windows.first().show();
        windows.start(named);
        QCOMPARE(services.messages.asked.size(), std::size_t(1)); // the restore question only
        QCOMPARE(windows.first().document().table().Records(), before);
        QVERIFY(windows.first().document().isModified());
        QVERIFY(windows.second());
        QCOMPARE(windows.second()->document().sourcePath(), named);
        QVERIFY(windows.second()->isVisible());

        windows.second()->findChild<QAction *>("mnuQuit")->trigger();
        QCOMPARE(services.messages.asked.size(), std::size_t(2));
        QCOMPARE(services.messages.asked[1].text, QStringLiteral("Save changes to table.bin?"));
        QVERIFY(windows.first().isVisible()); // kept by Cancel, its changes in their journal
        QCOMPARE(journals().size(), 1);

        // With nothing restored, the file opens in the one window.
        windows.first().document().undoStack().setIndex(0);
        StartWindows plain(folder.appDir());
        plain.start(named);
        QCOMPARE(plain.first().document().sourcePath(), named);
        QVERIFY(!plain.second());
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

    // Two windows started at once: the one that asks first holds the
    // journal; the other is told so, offers nothing, and removes nothing.
    void twoWindowsStartingAtOnce()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const std::vector<RelinkRecord> before = editAndKill(folder, file);
        ActingMessages messages;
        const MessageBoxSeam::Guard guard(&messages);
        Window a(folder);
        std::unique_ptr<Window> b;
        messages.onAsk = [&] {
            b = std::make_unique<Window>(folder);
            b->window.offerRestore();
        };
        a.window.offerRestore();

        QCOMPARE(messages.asked.size(), std::size_t(1));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("The unsaved changes to these files are being restored in another window:\ntable.bin"));
        QCOMPARE(b->window.document().fileState(), RelinkDocument::FileState::None);
        RelinkDocument &document = a.window.document();
        QCOMPARE(document.table().Records(), before);
        QVERIFY(document.editValues(0, 1, 4321, 4322));
        b.reset();
        QCOMPARE(journals().size(), 1);
        QCOMPARE(journalled(QDir(EditJournal::defaultFolder()).filePath(journals().constFirst())),
                 document.table().Records());
        // The journal is a live window's now: nothing to offer or to say.
        Window c(folder);
        c.window.offerRestore();
        QCOMPARE(messages.asked.size(), std::size_t(1));
        QCOMPARE(messages.shown.size(), std::size_t(1));
    }

    // Process numbers come round again (under Wine the first program of a
    // session always gets the same one): a lock left by a window that had
    // this process's number holds nothing.
    void aLockNamingThisProcessHoldsNothing()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        leaveJournal(QStringLiteral("window-1"), file, opened(), {oneChange(1'000)});
        const QString lock = journalPath(QStringLiteral("window-1")) + QLatin1String(JournalFiles::LockSuffix);
        {
            QLockFile held(lock + QStringLiteral(".held"));
            QVERIFY(held.tryLock(0));
            QVERIFY(QFile::copy(lock + QStringLiteral(".held"), lock));
        }
        FakeServices services;
        Window w(folder);
        w.window.offerRestore();
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
    }

    // A file's name is the user's text: the placeholders in it stay as they are.
    void placeholdersInAFileName()
    {
        TestProgramFolder folder;
        const QString odd = folder.makeUserFile(QStringLiteral("t%1 %2 %L1.bin"), opened());
        leaveJournal(QStringLiteral("window-1"), odd, opened(), {oneChange(1'000'000)});
        FakeServices services;
        {
            Window w(folder);
            w.window.offerRestore();
        }
        QVERIFY2(services.messages.asked[0].text.startsWith(
                     "Quillmoor closed without saving changes to t%1 %2 %L1.bin (1 change, made on "),
                 qPrintable(services.messages.asked[0].text));
        leaveJournal(QStringLiteral("window-2"), folder.makeUserFile(QStringLiteral("u%2.bin"), opened()), opened(),
                     {oneChange(2'000'000)});
        Window w(folder);
        w.window.offerRestore();
        const QString &list = services.messages.asked[1].text;
        QVERIFY2(list.contains("\nt%1 %2 %L1.bin (last change on "), qPrintable(list));
        QVERIFY2(list.contains("\nu%2.bin (last change on "), qPrintable(list));
        QVERIFY2(list.contains("\nRestore the changes to t%1 %2 %L1.bin into this window?"), qPrintable(list));
    }

    // Many windows' changes: one question lists them; Later keeps them all,
    // Restore takes the first, Discard All removes them all.
    void manyJournalsOneQuestion()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        for (int i = 0; i < 12; ++i)
            leaveJournal(QStringLiteral("window-%1").arg(i), file, opened(),
                         {oneChange(1'000'000 * (i + 1), std::int16_t(4000 + i))});
        FakeServices services;
        services.messages.answers = {Answer::Later, Answer::Restore, Answer::DiscardAll};
        {
            Window w(folder);
            w.window.offerRestore();
        }
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        const Question &question = services.messages.asked[0];
        QCOMPARE(question.buttons, (std::vector<Answer>{Answer::Restore, Answer::DiscardAll, Answer::Later}));
        QCOMPARE(question.defaultButton, Answer::Restore);
        QCOMPARE(question.escapeButton, Answer::Later);
        QCOMPARE(question.text.count(QStringLiteral("table.bin (last change on ")), 10);
        QVERIFY2(question.text.contains("\n(2 more)\n"), qPrintable(question.text));
        QCOMPARE(journals().size(), 12);
        {
            Window w(folder);
            w.window.offerRestore();
            QCOMPARE(w.window.document().table().Records()[1].FirstValue, 4000);
        }
        QCOMPARE(journals().size(), 11);
        Window w(folder);
        w.window.offerRestore();
        QCOMPARE(services.messages.asked.size(), std::size_t(3));
        QCOMPARE(journals().size(), 0);
    }

    // The journals of large tables are summed up one at a time before the
    // question, none of them kept.
    void manyLargeJournalsAreNotHeldWhileAsking()
    {
        TestProgramFolder folder;
        const std::vector<RelinkRecord> large(32'767, record(1, 0, 1, 2, 1));
        const QString file = folder.makeUserFile(QStringLiteral("large.bin"), large);
        journal::Step paste{1'000'000, false, std::uint32_t(large.size()), {}};
        for (std::uint32_t row = 0; row < large.size(); ++row)
            paste.rows.emplace_back(row, record(2, 1, 3, 4, 3));
        constexpr int Count = 20;
        for (int i = 0; i < Count; ++i) {
            paste.timeMs += 1'000;
            leaveJournal(QStringLiteral("window-%1").arg(i), file, large, {paste});
        }
        FakeServices services;
        Window w(folder);
        const HeapWatch heap;
        w.window.offerRestore();
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        // One journal's table and steps are 3.3 MB in memory.
        QVERIFY2(heap.peakHeld() < (24u << 20), qPrintable(QString::number(heap.peakHeld())));
    }

    // The journals hold the user's unsaved work: no other user reads them.
    void journalsAreTheUsersAlone()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows files have no mode bits.");
#else
        const QString journalsFolder = EditJournal::defaultFolder();
        // As an earlier version left it.
        QVERIFY(QDir().mkpath(journalsFolder));
        QVERIFY(QFile::setPermissions(journalsFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                          | QFile::ExeOther));
        TestProgramFolder folder;
        FakeServices services;
        Window w(folder);
        w.window.openFile(folder.makeUserFile(QStringLiteral("table.bin"), opened()));
        QVERIFY(w.window.document().editValues(0, 0, 1, 2));
        QCOMPARE(journals().size(), 1);
        const auto mode = [](const QString &path) {
            struct stat status{};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0777u;
        };
        QCOMPARE(mode(journalsFolder), 0700u);
        QCOMPARE(mode(QDir(journalsFolder).filePath(journals().constFirst())), 0600u);
#endif
    }

    // A journal that cannot be written is told once, and each later change
    // tries again: once it can be written, it holds every change.
    void anUnwritableJournalIsToldOnceAndTriedAgain()
    {
        const QString journalsFolder = EditJournal::defaultFolder();
        struct Case
        {
            const char *what;
            bool needsRoot;
            std::function<void()> spoil;
            std::function<void()> mend;
            QString reason;
        };
        std::unique_ptr<SmallDisk> disk;
        const std::vector<Case> cases{
            {"a plain file where the folder should be", false,
             [&] { QVERIFY(writeAll(journalsFolder, "not a folder")); }, [&] { QFile::remove(journalsFolder); },
#ifdef Q_OS_WIN
             QString()}, // in the words of the system's language
#else
             QStringLiteral("Not a directory")},
#endif
#ifdef Q_OS_LINUX
            {"a read-only disk", true,
             [&] {
                 QDir().mkpath(journalsFolder);
                 QCOMPARE(::mount("tmpfs", QFile::encodeName(journalsFolder).constData(), "tmpfs", MS_RDONLY, "size=64k"), 0);
             },
             [&] { ::umount2(QFile::encodeName(journalsFolder).constData(), MNT_DETACH); },
             QStringLiteral("Read-only file system")},
            {"a full disk", true,
             [&] {
                 QDir().mkpath(journalsFolder);
                 disk = std::make_unique<SmallDisk>(journalsFolder);
                 QVERIFY(disk->mounted());
                 QVERIFY(disk->fill());
             },
             [&] { QFile::remove(disk->filler()); }, QStringLiteral("No space left on device")},
#endif
        };
        for (const Case &entry : cases) {
            if (entry.needsRoot && !canMountSmallDisk()) {
                qWarning("%s: left out. %s", entry.what, whySmallDiskCannotBeMounted());
                continue;
            }
            QDir(journalsFolder).removeRecursively();
            TestProgramFolder folder;
            FakeServices services;
            {
                Window w(folder);
                // Before the Open, which writes the journal's start ahead.
                entry.spoil();
                w.window.openFile(folder.makeUserFile(QStringLiteral("table.bin"), opened()));
                RelinkDocument &document = w.window.document();
                QVERIFY(document.editValues(0, 0, 1, 2));
                QVERIFY(document.editValues(1, 1, 3, 4));
                QCoreApplication::processEvents();
                QCOMPARE(services.messages.shown.size(), std::size_t(1));
                const QString told = QStringLiteral("Unsaved changes are not protected against a crash: ");
                if (entry.reason.isEmpty()) {
                    QVERIFY2(services.messages.lastText().startsWith(told) && services.messages.lastText().size() > told.size(),
                             qPrintable(services.messages.lastText()));
                } else {
                    QCOMPARE(services.messages.lastText(), told + entry.reason);
                }
                QCOMPARE(services.messages.shown[0].icon, MessageIcon::Warning);

                entry.mend();
                QVERIFY(document.editValues(2, 0, 5, 6));
                QCoreApplication::processEvents();
                QCOMPARE(services.messages.shown.size(), std::size_t(1));
                QCOMPARE(journals().size(), 1);
                QCOMPARE(journalled(QDir(journalsFolder).filePath(journals().constFirst())), document.table().Records());
            }
            disk.reset();
        }
    }

    // The disk fills after the journal began: told once; the journal of the
    // earlier steps stays until a new one holds them all.
    void aDiskThatFillsWhileEditing()
    {
        if (!canMountSmallDisk())
            QSKIP(whySmallDiskCannotBeMounted());
        const QString journalsFolder = EditJournal::defaultFolder();
        QVERIFY(QDir().mkpath(journalsFolder));
        const SmallDisk disk(journalsFolder);
        QVERIFY(disk.mounted());
        TestProgramFolder folder;
        FakeServices services;
        Window w(folder);
        w.window.openFile(folder.makeUserFile(QStringLiteral("table.bin"), opened()));
        RelinkDocument &document = w.window.document();
        QVERIFY(document.editValues(0, 0, 1, 2));
        const std::vector<RelinkRecord> begun = document.table().Records();
        QVERIFY(disk.fill());
        // Until the journal's last block is full.
        for (int step = 0; step < 500 && services.messages.shown.empty(); ++step) {
            QVERIFY(document.editValues(1, 1, std::int16_t(step), 4));
            QCoreApplication::processEvents();
        }
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.lastText(),
                 QStringLiteral("Unsaved changes are not protected against a crash: No space left on device"));
        QCOMPARE(journals().size(), 1);
        const QString earlier = QDir(journalsFolder).filePath(journals().constFirst());
        QCOMPARE(journalled(earlier).front(), begun.front());

        QVERIFY(QFile::remove(disk.filler()));
        QVERIFY(document.editValues(2, 0, 5, 6));
        QCoreApplication::processEvents();
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(journals().size(), 1);
        QVERIFY(!QFile::exists(earlier));
        QCOMPARE(journalled(QDir(journalsFolder).filePath(journals().constFirst())), document.table().Records());
    }

    // A last change at a time no journal can have (a clock far off, a
    // damaged step) is asked of without one, never as a date out of range.
    void aTimeNoJournalCanHaveIsLeftOut()
    {
        TestProgramFolder folder;
        const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
        const FileIdentity identity = FileIdentity::of(file);
        journal::Header header;
        header.sourcePath = file.toStdString();
        header.fileName = "table.bin";
        header.device = identity.device;
        header.inode = identity.inode;
        header.size = identity.size;
        header.modifiedNs = identity.modifiedNs;
        header.base = opened();
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        const struct
        {
            const char *what;
            std::int64_t timeMs;
            bool dated;
        } cases[] = {
            {"the end of time", std::numeric_limits<std::int64_t>::max(), false},
            {"ten years on", now + 10 * 365 * 86'400'000LL, false},
            {"before there were journals", 1'000'000'000'000, false},
            {"the start of the count", 0, false},
            {"before it", std::numeric_limits<std::int64_t>::min(), false},
            {"an hour ago", now - 3'600'000, true},
            {"a clock some minutes fast", now + 600'000, true},
        };
        QDir().mkpath(EditJournal::defaultFolder());
        for (const auto &entry : cases) {
            std::vector<std::uint8_t> bytes = journal::encodeStart(header);
            const std::vector<std::uint8_t> step =
                journal::encodeStep({entry.timeMs, false, 5, {{0, record(21, 1, 2, 3, 4)}}});
            bytes.insert(bytes.end(), step.begin(), step.end());
            const QString path = JournalFiles::newJournalPath(EditJournal::defaultFolder());
            QVERIFY(writeAll(path, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()))));
            FakeServices services; // Later, by the question's escape
            {
                Window w(folder);
                w.window.offerRestore();
            }
            QFile::remove(path);
            QFile::remove(path + QLatin1String(JournalFiles::LockSuffix));
            QCOMPARE(services.messages.asked.size(), std::size_t(1));
            const QString &text = services.messages.asked[0].text;
            if (entry.dated)
                QVERIFY2(text.contains("(1 change, made on "), entry.what);
            else
                QVERIFY2(text == "Quillmoor closed without saving changes to table.bin (1 change). Restore it?",
                         qPrintable(QLatin1String(entry.what) + QLatin1String(": ") + text));
        }
    }

    // The journal asked about is read once, but a journal whose bytes
    // changed while the question waited is read again: what it holds then
    // is restored, and a damaged one is kept aside as any other.
    void aJournalChangedUnderTheQuestionIsReadAgain()
    {
        const struct
        {
            const char *what;
            std::function<void(const QString &)> change;
            bool restored;
        } cases[] = {
            {"another change",
             [](const QString &file) { leaveJournal(QStringLiteral("window-1"), file, opened(), {oneChange(2'000, 5555)}); },
             true},
            {"damaged", [](const QString &) { QVERIFY(writeAll(journalPath(QStringLiteral("window-1")), "QMJOURN\n\x01\0\0\0garbage")); },
             false},
        };
        for (const auto &c : cases) {
            init();
            TestProgramFolder folder;
            const QString file = folder.makeUserFile(QStringLiteral("table.bin"), opened());
            leaveJournal(QStringLiteral("window-1"), file, opened(), {oneChange(1'000)});
            ActingMessages messages;
            const MessageBoxSeam::Guard guard(&messages);
            messages.onAsk = [&] { c.change(file); };
            Window w(folder);
            w.window.offerRestore();

            QVERIFY2(messages.asked.size() == 1, c.what);
            const RelinkDocument &document = w.window.document();
            if (c.restored) {
                QVERIFY2(document.isModified(), c.what);
                QVERIFY2(document.table().Records()[1] == record(5, 1, 5555, 1450, 1999), c.what);
            } else {
                QVERIFY2(document.fileState() == RelinkDocument::FileState::None, c.what);
                QVERIFY2(!messages.shown.empty()
                             && messages.shown.back().text.contains(QStringLiteral("window-1.journal.kept")),
                         c.what);
            }
        }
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
