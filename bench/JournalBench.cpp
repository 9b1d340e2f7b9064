// The journal of unsaved edits beside what it rides on. An edit typed into
// a value box of the window on 2,000 records is the floor of the same edit
// through a bare document with its journal: the document's part of an edit
// is small, so that figure bounds the journal's append from above. And a
// Restore of 1,000 steps onto 32,767 records, from the question to the
// table restored, against opening the same file in the window. And the
// first edit after an Open of 32,767 records, which starts the journal with
// its header, against a later edit of the same table.
#include "BenchHarness.h"
#include "ProgramInstallation.h"
#include "RelinkFixture.h"
#include "ReplacedDialogs.h"
#include "ScratchFolder.h"
#include "WindowSteps.h"

#include "EditJournal.h"
#include "JournalFiles.h"
#include "ProgramLook.h"
#include "RelinkDocument.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <cstdlib>
#include <iostream>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

// The journal's share of an edit, and a Restore against an Open.
constexpr double AppendGoal = 0.05;
constexpr double RestoreGoal = 1.5;
// The first edit, which starts the journal with its header, against a later
// one.
constexpr double FirstEditGoal = 1.2;
constexpr int RestoredSteps = 1'000;
const std::int32_t EditedRecords = TableSizes[0];
const std::int32_t RestoredRecords = TableSizes[1];

bool openIn(RelinkDocument &document, const ProgramInstallation &installation)
{
    const QString path = QString::fromStdString(installation.userFile().string());
    return document.open(path, QFileInfo(path).fileName()).ok;
}

// The value boxes' alternate texts, so that each round is a real change.
QString typed(std::int64_t round)
{
    return round % 2 ? QStringLiteral("1510") : QStringLiteral("1511");
}

// Typing into the first-sound box of a shown record: each round one more
// step of the typing run, each journaled.
void measureWindowEdit(benchmark::State &state, ReplacedDialogs &services, const ProgramInstallation &installation)
{
    services.chooser.answer = QString::fromStdString(installation.userFile().string());
    installation.emptyWorkFolder();
    auto window = shownWindow(installation);
    trigger(*window, "MnuFileOpen");
    window->teamLists().selectIdText(u"5");
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("txt(1)"));
    if (!listsFilled(*window, EditedRecords) || !box || !box->isEnabled()) {
        state.SkipWithError("no record is shown to edit");
        return;
    }
    std::int64_t round = 0;
    // Each round as the user sees it: the edit, then the window repainted.
    for (auto _ : state) {
        box->setText(typed(++round));
        settle();
    }
    if (!window->isWindowModified())
        state.SkipWithError("the edits did not make the table unsaved");
}

// One edit typed into the first-sound box of a table just opened, the
// journal's first step or a later one. The user's first key comes a moment
// after the table shows, by when the table the journal goes onto is packed.
void measureEditAfterOpen(benchmark::State &state, ReplacedDialogs &services,
                          const ProgramInstallation &installation, std::int32_t records, bool first)
{
    services.chooser.answer = QString::fromStdString(installation.userFile().string());
    std::int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        installation.emptyWorkFolder();
        auto window = shownWindow(installation);
        trigger(*window, "MnuFileOpen");
        settle();
        while (!window->journal().isPrepared())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        auto *box = window->findChild<QLineEdit *>(QStringLiteral("txt(1)"));
        if (!first) {
            window->teamLists().selectIdText(u"7");
            box->setText(typed(++round));
            settle();
        }
        window->teamLists().selectIdText(u"5");
        settle();
        if (!listsFilled(*window, records) || !box->isEnabled())
            state.SkipWithError("no record is shown to edit");
        state.ResumeTiming();

        box->setText(typed(++round));
        settle();

        state.PauseTiming();
        if (window->journal().path().isEmpty())
            state.SkipWithError("the edit was not journaled");
        window.reset();
        state.ResumeTiming();
    }
}

// The same steps through a document and its journal alone.
void measureJournaledStep(benchmark::State &state, const ProgramInstallation &installation,
                          const QString &journals)
{
    installation.emptyWorkFolder();
    RelinkDocument document(installation.appDir());
    EditJournal journal(document, journals);
    if (!openIn(document, installation)) {
        state.SkipWithError("the file did not open");
        return;
    }
    const RelinkRecord shown = document.table().Records()[4];
    constexpr int TypingRun = 1;
    std::int64_t round = 0;
    for (auto _ : state)
        document.editValues(4, shown.Pole, std::int16_t(typed(++round).toInt()), shown.TwoValue, TypingRun);
    if (journal.path().isEmpty())
        state.SkipWithError("nothing was journaled");
}

// A journal of `steps` edits of their own on the installation's file, as a
// window that was killed would leave it.
QByteArray abandonedJournal(const ProgramInstallation &installation, const QString &journals, int steps)
{
    installation.emptyWorkFolder();
    RelinkDocument document(installation.appDir());
    EditJournal journal(document, journals);
    if (!openIn(document, installation))
        return {};
    const std::int32_t count = std::int32_t(document.table().Records().size());
    for (int step = 0; step < steps; ++step) {
        const std::int32_t row = std::int32_t(std::int64_t(step) * 7919 % count);
        const RelinkRecord &record = document.table().Records()[std::size_t(row)];
        document.editValues(row, record.Pole, std::int16_t(9000 + step), record.TwoValue);
    }
    journal.sync();
    QFile file(journal.path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The start-up question answered with Restore.
class RestoringMessages final : public MessageBoxes
{
public:
    void show(QWidget *, const Message &) override {}
    Answer ask(QWidget *, const Question &) override
    {
        ++asked;
        return Answer::Restore;
    }
    int asked = 0;
};

// From the question to the file opened and its steps replayed.
void measureRestore(benchmark::State &state, const ProgramInstallation &installation, const QByteArray &journalBytes)
{
    RestoringMessages messages;
    const MessageBoxSeam::Guard guard(&messages);
    const QString folder = EditJournal::defaultFolder();
    for (auto _ : state) {
        state.PauseTiming();
        installation.emptyWorkFolder();
        QDir().mkpath(folder);
        QFile left(folder + QStringLiteral("/killed") + QLatin1String(JournalFiles::Suffix));
        if (!left.open(QIODevice::WriteOnly) || left.write(journalBytes) != journalBytes.size())
            state.SkipWithError("the journal could not be laid down");
        left.close();
        messages.asked = 0;
        auto window = shownWindow(installation);
        state.ResumeTiming();

        window->offerRestore();
        settle();

        state.PauseTiming();
        if (messages.asked != 1 || !listsFilled(*window, RestoredRecords)
            || window->document().undoStack().count() != RestoredSteps)
            state.SkipWithError("Restore did not bring the steps back");
        window.reset();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    // The windows' journals go into a scratch state folder.
    const ScratchFolder state;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(state.path().string()));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    ProgramLook::apply();
    ReplacedDialogs services;

    const ProgramInstallation edited(EditedRecords);
    const ProgramInstallation restored(RestoredRecords);
    if (!edited.ready() || !restored.ready()) {
        std::cerr << "cannot prepare the program folders\n";
        return EXIT_FAILURE;
    }
    const QString ownJournals = QString::fromStdString((state / "own-journals").string());
    const QByteArray journal = abandonedJournal(restored, ownJournals, RestoredSteps);
    if (journal.isEmpty()) {
        std::cerr << "cannot make the journal to restore\n";
        return EXIT_FAILURE;
    }

    const std::string edit = "Edit typed into a value box, " + countLabel(EditedRecords) + " records (window)";
    const std::string step = "The same edit through the document and its journal (bounds the append)";
    const std::string restore = "Restore " + std::to_string(RestoredSteps) + " steps onto "
                              + countLabel(RestoredRecords) + " records (window, real tool)";
    const std::string open = "Open, " + countLabel(RestoredRecords) + " records (window, real tool)";
    const std::string firstEdit = "First edit after an Open, " + countLabel(RestoredRecords) + " records (window, journal started)";
    const std::string laterEdit = "A later edit after an Open, " + countLabel(RestoredRecords) + " records (window)";
    benchmark::RegisterBenchmark(edit.c_str(), [&](benchmark::State &s) { measureWindowEdit(s, services, edited); })
        ->UseRealTime();
    benchmark::RegisterBenchmark(step.c_str(), [&](benchmark::State &s) { measureJournaledStep(s, edited, ownJournals); })
        ->UseRealTime();
    benchmark::RegisterBenchmark(restore.c_str(), [&](benchmark::State &s) { measureRestore(s, restored, journal); })
        ->UseRealTime();
    benchmark::RegisterBenchmark(open.c_str(), [&](benchmark::State &s) { measureOpen(s, services, restored, RestoredRecords); })
        ->UseRealTime();

    // Each round opens the file afresh, untimed: a set count of rounds.
    constexpr int EditRounds = 40;
    benchmark::RegisterBenchmark(firstEdit.c_str(), [&](benchmark::State &s) {
        measureEditAfterOpen(s, services, restored, RestoredRecords, true);
    })->UseRealTime()->Iterations(EditRounds);
    benchmark::RegisterBenchmark(laterEdit.c_str(), [&](benchmark::State &s) {
        measureEditAfterOpen(s, services, restored, RestoredRecords, false);
    })->UseRealTime()->Iterations(EditRounds);

    harness.compare(step, edit, AppendGoal);
    harness.compare(firstEdit, laterEdit, FirstEditGoal);
    harness.compare(restore, open, RestoreGoal);
    return harness.run();
}
