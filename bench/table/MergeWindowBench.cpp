// The merge window's first paint over 5,000 records that two mods both
// change to different values, against a plain QTableView over a plain
// QAbstractTableModel holding the same rows and columns as texts.
//
// The merge window is timed from its construction, which merges the mods
// over the base, to its table's first paint, offscreen; the floor from the
// construction of its window, its model's texts made beforehand.
#include "BenchHarness.h"
#include "PaintWatch.h"
#include "ScratchFolder.h"

#include "MergeModel.h"
#include "MergeSet.h"
#include "MergeWindow.h"
#include "ProgramLook.h"
#include "RelinkDocument.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdlib>
#include <iostream>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

constexpr double MergeWindowGoal = 1.5;
// Small enough for the 16-bit fields filled in main: IDs end at 5,000 and first sounds at 5,999,
// or 6,001 in the second patch.
constexpr int ConflictingRows = 5'000;

// The floor's model: every cell's text, as Qt's examples hold a table.
class TextTableModel final : public QAbstractTableModel
{
public:
    TextTableModel(std::vector<QStringList> rows, QStringList titles)
        : m_rows(std::move(rows)), m_titles(std::move(titles))
    {
    }
    // A valid parent is a cell, and cells have no children here: a flat table must answer 0 for
    // them.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_titles.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // value() gives an empty text for a column beyond the list, but the row is not checked, so
        // the index must be one of this model's own.
        return m_rows[std::size_t(index.row())].value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return m_titles.value(section);
    }

private:
    std::vector<QStringList> m_rows;
    QStringList m_titles;
};

// The floor's window: a bare table view in a layout. It borrows the model, since setModel() takes
// no ownership, so one model serves every iteration and must outlive each window.
struct PlainWindow
{
    PlainWindow(TextTableModel &model, QSize size)
    {
        auto *layout = new QVBoxLayout(&window);
        view = new QTableView(&window);
        layout->addWidget(view);
        view->setModel(&model);
        view->verticalHeader()->hide();
        window.resize(size);
    }
    QWidget window;
    // A child of `window`, which deletes it; this pointer is only a handle for measureShow().
    QTableView *view = nullptr;
};

// A patch that sets each record's first sound to its own plus `step`.
QByteArray patchOf(const std::vector<RelinkRecord> &records, int step)
{
    QByteArray text = "id,first_sound\n";
    // One line a record: ID 1 with first sound 1000 becomes "1,1002" for a step of 2.
    for (const RelinkRecord &record : records)
        text += QByteArray::number(record.ID) + ',' + QByteArray::number(record.FirstValue + step) + '\n';
    return text;
}

// Times one window from construction to its first painted table. `makeWindow` returns an owning
// pointer, and `viewOf` picks the table out of the window; it must return a QTableView, because
// the cast below does not check.
template <class MakeWindow, class ViewOf>
void measureShow(benchmark::State &state, MakeWindow makeWindow, ViewOf viewOf)
{
    for (auto _ : state) {
        auto window = makeWindow();
        QWidget &shown = viewOf(*window);
        // A table view draws its cells on its viewport, so the paint events that matter arrive
        // there and not at the view.
        PaintWatch watch(static_cast<QTableView *>(&shown)->viewport());
        // The view sits inside a window, and showing that top-level window is what makes it
        // visible.
        shown.window()->show();
        if (!watch.waitForPaint())
            state.SkipWithError("the view did not paint");
        // Destroying the window, with all its rows, is kept out of the figure.
        state.PauseTiming();
        window.reset();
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

    ScratchFolder folder;
    const QString scratch = QString::fromStdString(folder.path().string());
    std::vector<RelinkRecord> base(ConflictingRows);
    // Every record gets its own ID and first sound, from 1 and 1000 up to 5000 and 5999, so a
    // patch line names exactly one record.
    for (std::size_t i = 0; i < base.size(); ++i) {
        base[i].ID = std::int16_t(i + 1);
        base[i].FirstValue = std::int16_t(1000 + i);
        base[i].ThreeValue = base[i].FirstValue;
    }
    RelinkDocument document(scratch);
    document.openRecords(base, QStringLiteral("relink.bin"));
    // Built over the same records as the document, so that the patches and the window start from
    // one base.
    MergeSet mods(base, {}, scratch);
    // Two steps that differ from zero and from each other: record 1 has 1000 in the base, 1001 in
    // one mod and 1002 in the other, which makes it a conflict.
    for (const int step : {1, 2}) {
        const QString path = scratch + QStringLiteral("/mod%1.csv").arg(step);
        QFile file(path);
        // The write is buffered, so flush() is what brings a full disk to light before add() reads
        // the file by its path.
        if (!file.open(QIODevice::WriteOnly) || file.write(patchOf(base, step)) < 0 || !file.flush()) {
            std::cerr << "cannot write the mods\n";
            return EXIT_FAILURE;
        }
        file.close();
        // add() answers with the reason for a refusal; an empty text means the mod was taken.
        if (const QString why = mods.add(path); !why.isEmpty()) {
            std::cerr << why.toStdString() << '\n';
            return EXIT_FAILURE;
        }
    }

    // The floor's rows: the merge window's texts, made once.
    MergeWindow sample(document, mods, nullptr);
    // The sample is never shown. It supplies the texts, the titles and the window size for the
    // floor.
    const MergeModel &model = sample.model();
    // Stops the run unless the merge gives one row for each record and leaves conflicts open;
    // otherwise the figure would time some other table.
    if (model.rowCount() != ConflictingRows || model.conflictsLeft() == 0) {
        std::cerr << "the mods do not conflict in every row\n";
        return EXIT_FAILURE;
    }
    std::vector<QStringList> rows(std::size_t(model.rowCount()));
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles.append(model.headerData(column, Qt::Horizontal).toString());
    // Only the display text of each cell is copied, turned into a string whatever its type; any
    // other role the merge model answers stays out of the floor.
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            rows[std::size_t(row)].append(model.index(row, column).data().toString());
    }
    TextTableModel plain(std::move(rows), titles);
    // Both windows get the same size, since the number of visible cells decides much of the cost
    // of a paint.
    const QSize size = sample.size();

    const std::string label = std::to_string(ConflictingRows) + " conflicting rows of 2 mods";
    const std::string shown = "merge window, construct (merge included) + show + first paint, " + label;
    const std::string floor = "plain QTableView over QAbstractTableModel of the same texts, construct + show + first paint";
    // Each iteration constructs a new window over the same document and mods, which therefore have
    // to outlive run().
    benchmark::RegisterBenchmark(shown.c_str(), [&](benchmark::State &state) {
        measureShow(
            state, [&] { return std::make_unique<MergeWindow>(document, mods, nullptr); },
            [](MergeWindow &window) -> QWidget & { return *window.view(); });
    })->UseRealTime();
    benchmark::RegisterBenchmark(floor.c_str(), [&](benchmark::State &state) {
        measureShow(
            state, [&] { return std::make_unique<PlainWindow>(plain, size); },
            [](PlainWindow &window) -> QWidget & { return *window.view; });
    })->UseRealTime();

    // The two names must be the ones registered above, as they tell which figure is held against
    // which floor.
    harness.compare(shown, floor, MergeWindowGoal);
    return harness.run();
}
