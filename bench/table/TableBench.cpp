// The table window at the largest table whose IDs all fit a team ID, and the
// main window's Open of a large table.
//
// Each table window step (showing it, a sort by a column, one filter
// keystroke) is timed to the view's next paint, offscreen, against the same
// step on a plain QTableView over a plain QAbstractTableModel of the same
// records and columns (PlainTableModel), with a line edit wired to its
// filter. Open is timed from the command to both lists filled and painted,
// with the real tool, against what the system alone costs: zlib's one-shot
// expansion run as a process, and reading the expanded file in one call.
#include "BenchHarness.h"
#include "OneCallIo.h"
#include "PaintWatch.h"
#include "PlainTableModel.h"
#include "ProgramInstallation.h"
#include "ReplacedDialogs.h"
#include "RelinkFixture.h"
#include "ScratchFolder.h"

#include "CsvCommands.h"
#include "CsvFiles.h"
#include "ProgramLook.h"
#include "RelinkDocument.h"
#include "RelinkTableModel.h"
#include "TableWindow.h"
#include "TeamNames.h"
#include "frmMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdlib>
#include <iostream>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

// Each step within twice its floor.
constexpr double TableGoal = 2.0;
constexpr double OpenGoal = 2.0;
// A paste of one column within twice the CSV import of the same values.
constexpr double PasteGoal = 2.0;
const std::int32_t TableRecords = TableSizes[1];
constexpr std::int32_t OpenRecords = 100'000;
// Ordered as texts, and most records have no team name: most comparisons
// are ties, which keep table order.
constexpr int SortColumn = RelinkTableModel::Team;
// One letter that keeps about half the records: "Nationals" holds it.
constexpr char16_t FilterKey = u'a';

std::vector<RelinkRecord> madeUpRecords(std::int32_t count)
{
    const std::vector<std::uint8_t> bytes = relinkFileBytes(count);
    std::vector<RelinkRecord> records(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i] = relink::decodeRecord(bytes.data() + relink::HeaderSize + i * relink::RecordSize);
    return records;
}

// The table model over a document holding the records, as the main window
// holds them when the table window opens; and the floor's model of the
// same records.
struct Tables
{
    explicit Tables(const std::vector<RelinkRecord> &records)
    {
        document.openRecords(records, QStringLiteral("Unnamed_1855.bin"));
        std::vector<QString> teams;
        teams.reserve(records.size());
        for (const RelinkRecord &record : records)
            teams.push_back(TeamNames::textFor(record.ID));
        plain = std::make_unique<PlainTableModel>(records, std::move(teams));
    }

    ScratchFolder folder;
    RelinkDocument document{QString::fromStdString(folder.path().string())};
    RelinkTableModel model{document};
    CsvCommands csv{document};
    std::unique_ptr<PlainTableModel> plain;
};

// The floor's window: the line edit above the view, the carried columns
// hidden and the rows in table order until a sort, as in the table window;
// everything else as Qt makes it.
struct PlainWindow
{
    PlainWindow(PlainTableModel &model, QSize size)
    {
        auto *layout = new QVBoxLayout(&window);
        filter = new QLineEdit(&window);
        view = new QTableView(&window);
        layout->addWidget(filter);
        layout->addWidget(view);
        view->setModel(&model);
        view->verticalHeader()->hide();
        for (int column = RelinkTableModel::FirstCarriedColumn; column < RelinkTableModel::ColumnCount; ++column)
            view->setColumnHidden(column, true);
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        view->setSortingEnabled(true);
        QObject::connect(filter, &QLineEdit::textChanged, &model, &PlainTableModel::setFilterText);
        window.resize(size);
    }

    QWidget window;
    QLineEdit *filter = nullptr;
    QTableView *view = nullptr;
};

// A window's parts that the steps drive.
struct Shown
{
    QWidget *window = nullptr;
    QTableView *view = nullptr;
    QLineEdit *filter = nullptr;
};

Shown partsOf(TableWindow &window)
{
    return {&window, window.view(), window.findChild<QLineEdit *>(QStringLiteral("filter"))};
}

Shown partsOf(PlainWindow &window)
{
    return {&window.window, window.view, window.filter};
}

void typeKey(QLineEdit *box, char16_t key)
{
    const QString text(QChar{key});
    const int code = QChar::toUpper(key);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &release);
}

// From construction to the view's first paint.
template <class MakeWindow>
void measureShow(benchmark::State &state, MakeWindow makeWindow)
{
    for (auto _ : state) {
        auto window = makeWindow();
        const Shown shown = partsOf(*window);
        PaintWatch watch(shown.view->viewport());
        shown.window->show();
        if (!watch.waitForPaint())
            state.SkipWithError("the view did not paint");
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// From the sort command to the view's paint, starting in table order.
void measureSort(benchmark::State &state, const Shown &shown)
{
    PaintWatch watch(shown.view->viewport());
    shown.window->show();
    watch.waitForPaint();
    for (auto _ : state) {
        state.PauseTiming();
        shown.view->sortByColumn(-1, Qt::AscendingOrder);
        watch.waitForPaint();
        state.ResumeTiming();
        shown.view->sortByColumn(SortColumn, Qt::AscendingOrder);
        if (!watch.waitForPaint())
            state.SkipWithError("the view did not paint");
    }
    shown.window->hide();
}

// From the key to the view's paint, starting with an empty filter box.
void measureKeystroke(benchmark::State &state, const Shown &shown, std::int32_t records)
{
    PaintWatch watch(shown.view->viewport());
    shown.window->show();
    watch.waitForPaint();
    for (auto _ : state) {
        state.PauseTiming();
        shown.filter->clear();
        watch.waitForPaint();
        const bool wholeTable = shown.view->model()->rowCount() == records;
        state.ResumeTiming();
        typeKey(shown.filter, FilterKey);
        if (!watch.waitForPaint())
            state.SkipWithError("the view did not paint");
        state.PauseTiming();
        const int kept = shown.view->model()->rowCount();
        if (!wholeTable || kept == 0 || kept == records)
            state.SkipWithError("the key did not filter the table");
        state.ResumeTiming();
    }
    shown.window->hide();
}

// Lets the window lay out and paint what has changed.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool listsFilled(const frmMain &window, std::int32_t records)
{
    const auto *ids = window.findChild<QAbstractItemView *>(QStringLiteral("List1"));
    const auto *teams = window.findChild<QAbstractItemView *>(QStringLiteral("List2"));
    return ids && teams && ids->model()->rowCount() == records && teams->model()->rowCount() > 0;
}

// From the Open command to both lists filled and painted, in a window that
// has just started, as the first Open of a run.
void measureOpen(benchmark::State &state, ReplacedDialogs &services, const ProgramInstallation &installation)
{
    services.chooser.answer = QString::fromStdString(installation.userFile().string());
    for (auto _ : state) {
        state.PauseTiming();
        installation.emptyWorkFolder();
        auto window = std::make_unique<frmMain>(installation.appDir());
        window->show();
        settle();
        state.ResumeTiming();

        window->findChild<QAction *>(QStringLiteral("MnuFileOpen"))->trigger();
        settle();

        state.PauseTiming();
        if (!listsFilled(*window, OpenRecords))
            state.SkipWithError("Open did not fill both lists");
        window.reset();
        state.ResumeTiming();
    }
}

// The first-sound values of every record, one more than now: as a column
// copied from a spreadsheet, and as the CSV file of the same values.
QString pastedColumn(const std::vector<RelinkRecord> &records)
{
    QString text;
    for (const RelinkRecord &record : records)
        text += QString::number(std::int16_t(record.FirstValue + 1)) + QLatin1Char('\n');
    return text;
}

QByteArray csvOfColumn(const std::vector<RelinkRecord> &records)
{
    QByteArray csv = "id,first_sound\n";
    for (const RelinkRecord &record : records)
        csv += QByteArray::number(record.ID) + ',' + QByteArray::number(std::int16_t(record.FirstValue + 1)) + '\n';
    return csv;
}

// Runs `step`, which makes one undo step, and undoes it outside the timing.
template <class Step>
void measureUndoable(benchmark::State &state, RelinkDocument &document, const ReplacedDialogs &services,
                     Step step)
{
    for (auto _ : state) {
        const int before = document.undoStack().index();
        step();
        state.PauseTiming();
        if (document.undoStack().index() != before + 1) {
            state.SkipWithError(("the step changed nothing: " + services.messages.last.toStdString()).c_str());
            break;
        }
        document.undoStack().undo();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    ProgramLook::apply();
    ReplacedDialogs services;

    Tables tables(madeUpRecords(TableRecords));
    const ProgramInstallation installation(OpenRecords);
    if (!installation.ready()) {
        std::cerr << "cannot prepare the program folder\n";
        return EXIT_FAILURE;
    }
    // The floor's window takes the table window's size.
    const QSize windowSize = TableWindow(tables.model).size();
    const auto tableWindow = [&] { return std::make_unique<TableWindow>(tables.model); };
    const auto plainWindow = [&] { return std::make_unique<PlainWindow>(*tables.plain, windowSize); };
    // The sort and keystroke steps each keep one window for all their runs.
    const auto sortTable = tableWindow();
    const auto sortPlain = plainWindow();
    const auto filterTable = tableWindow();
    const auto filterPlain = plainWindow();

    const std::string label = countLabel(TableRecords) + " records";
    const std::string plain = "plain QTableView over QAbstractTableModel, ";
    const std::string show = "table window, construct + show + first paint, " + label;
    const std::string showFloor = plain + "construct + show + first paint, " + label;
    const std::string sort = "table window, sort by team, " + label;
    const std::string sortFloor = plain + "sort by team, " + label;
    const std::string key = "table window, one filter keystroke, " + label;
    const std::string keyFloor = plain + "one filter keystroke, " + label;
    const std::string openLabel = countLabel(OpenRecords) + " records";
    const std::string open = "Open, command to both lists filled, " + openLabel + " (window, real tool)";
    const std::string openFloor = "one-shot uncompress process + read in one call, " + openLabel;

    benchmark::RegisterBenchmark(show.c_str(), [&](benchmark::State &state) {
        measureShow(state, tableWindow);
    })->UseRealTime();
    benchmark::RegisterBenchmark(showFloor.c_str(), [&](benchmark::State &state) {
        measureShow(state, plainWindow);
    })->UseRealTime();
    benchmark::RegisterBenchmark(sort.c_str(), [&](benchmark::State &state) {
        measureSort(state, partsOf(*sortTable));
    })->UseRealTime();
    benchmark::RegisterBenchmark(sortFloor.c_str(), [&](benchmark::State &state) {
        measureSort(state, partsOf(*sortPlain));
    })->UseRealTime();
    benchmark::RegisterBenchmark(key.c_str(), [&](benchmark::State &state) {
        measureKeystroke(state, partsOf(*filterTable), TableRecords);
    })->UseRealTime();
    benchmark::RegisterBenchmark(keyFloor.c_str(), [&](benchmark::State &state) {
        measureKeystroke(state, partsOf(*filterPlain), TableRecords);
    })->UseRealTime();
    benchmark::RegisterBenchmark(open.c_str(), [&](benchmark::State &state) {
        measureOpen(state, services, installation);
    })->UseRealTime();
    benchmark::RegisterBenchmark(openFloor.c_str(), [&](benchmark::State &state) {
        const std::vector<std::string> expand{QUILLMOOR_BENCH_ONESHOT, installation.floorPacked().string(), "-d"};
        for (auto _ : state) {
            if (!runAndWait(expand) || !readInOneCall(installation.floorPlain()))
                state.SkipWithError("the floor's steps failed");
        }
    })->UseRealTime();

    // The paste: from the first cell of the first-sound column, in table order.
    Tables pasteTables(madeUpRecords(TableRecords));
    TableWindow pasteWindow(pasteTables.model);
    pasteWindow.view()->setCurrentIndex(pasteWindow.view()->model()->index(0, RelinkTableModel::FirstSound));
    QGuiApplication::clipboard()->setText(pastedColumn(pasteTables.document.table().Records()));
    auto *pasteAction = pasteWindow.findChild<QAction *>(QStringLiteral("pasteCells"));
    const QString csvPath = QString::fromStdString((pasteTables.folder.path() / "column.csv").string());
    {
        QFile csv(csvPath);
        if (!csv.open(QIODevice::WriteOnly) || csv.write(csvOfColumn(pasteTables.document.table().Records())) < 0) {
            std::cerr << "cannot write the CSV file\n";
            return EXIT_FAILURE;
        }
    }
    const std::string paste = "table window, paste of " + label + "' first sounds (one undo step)";
    const std::string pasteFloor = "CSV import of the same values, read + plan + apply, " + label;
    benchmark::RegisterBenchmark(paste.c_str(), [&](benchmark::State &state) {
        measureUndoable(state, pasteTables.document, services, [&] { pasteAction->trigger(); });
    })->UseRealTime();
    benchmark::RegisterBenchmark(pasteFloor.c_str(), [&](benchmark::State &state) {
        measureUndoable(state, pasteTables.document, services, [&] {
            const CsvImport import = readCsvImport(csvPath, pasteTables.document.table().Records());
            pasteTables.document.applyPlan(import.plan);
        });
    })->UseRealTime();

    harness.compare(show, showFloor, TableGoal);
    harness.compare(paste, pasteFloor, PasteGoal);
    harness.compare(sort, sortFloor, TableGoal);
    harness.compare(key, keyFloor, TableGoal);
    harness.compare(open, openFloor, OpenGoal);
    return harness.run();
}
