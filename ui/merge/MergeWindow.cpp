/*
 * Shows a merge of mods as a table of choices and hands the outcome to the document. remerge()
 * runs the merge set and moves its result into the model; the filter stands between model and
 * view, so an index from the view is mapped back before the model gets it. Choices change the
 * model only, and its choicesChanged signal renews the count and the state of Apply. A change of
 * the document sets a flag that makes apply() refuse, as the choices were made over other records.
 */
#include "MergeWindow.h"

#include "MergeConflictFilter.h"
#include "MergeLegend.h"
#include "MergeModel.h"
#include "MergeWindowTexts.h"
#include "MessageBoxes.h"
#include "ModChooser.h"
#include "PluralText.h"
#include "RelinkDocument.h"
#include "RelinkTableModel.h"
#include "Retranslation.h"
#include "ScreenFit.h"
#include "TableLayout.h"
#include "TableTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace quillmoor {

namespace {

// The local files a drag carries; empty when it carries anything else.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        // One folder or one address that is not local refuses the whole drag: of two tables and a
        // folder, nothing is taken.
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
            return {};
        paths.append(QFileInfo(url.toLocalFile()).absoluteFilePath());
    }
    return paths;
}

// The widest team names' advance in `font`, measured once for each font:
// the names are the built-in table's and do not change.
int teamWidth(const QFont &font)
{
    // One font is kept at a time. The first call always measures, since a font's key is not empty,
    // and going back to an earlier font measures again.
    static QString measured;
    static int width = 0;
    if (font.key() != measured) {
        width = TableLayout::widestAdvance(TableLayout::widestTexts(RelinkTableModel::Team), QFontMetrics(font));
        measured = font.key();
    }
    return width;
}

} // namespace

MergeWindow::MergeWindow(RelinkDocument &document, MergeSet mods, QWidget *parent)
    : QWidget(parent, Qt::Window), m_document(document), m_mods(std::move(mods))
{
    setObjectName(QStringLiteral("mergeWindow"));
    // Closing deletes the window through the event loop, not at once, so apply() can still return
    // after its call of close().
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    m_model = new MergeModel(this);
    m_filter = new MergeConflictFilter(*m_model, this);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_legend = new MergeLegend(this);
    m_conflictsOnly = new QCheckBox(this);
    m_conflictsOnly->setObjectName(QStringLiteral("conflictsOnly"));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("conflictsLeft"));
    m_keys = new QLabel(this);
    m_keys->setObjectName(QStringLiteral("keys"));
    m_keys->setWordWrap(true);

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("merge"));
    m_view->setModel(m_filter);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setWordWrap(false);
    // Two lines of title: the field, then whose column it is.
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The first press of a double click has already made the cell the current one, so the index
    // the signal carries is not needed.
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this] { takeCurrentCell(); });

    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addMod"));
    m_apply = new QPushButton(this);
    m_apply->setObjectName(QStringLiteral("apply"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("close"));
    connect(m_add, &QPushButton::clicked, this, [this] {
        // The dialog starts in the folder of the last mod in the set; with no mods the folder is
        // empty and the chooser is given none.
        const QString folder = m_mods.mods().empty() ? QString() : QFileInfo(m_mods.mods().back().path).absolutePath();
        if (const std::optional<QString> path = chooseModFile(this, folder))
            addMods({*path});
    });
    connect(m_apply, &QPushButton::clicked, this, &MergeWindow::apply);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_conflictsOnly);
    filterRow->addStretch();
    filterRow->addWidget(m_count);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addWidget(m_legend);
    layout->addLayout(filterRow);
    layout->addWidget(m_view);
    layout->addWidget(m_keys);
    layout->addLayout(buttons);

    connect(m_conflictsOnly, &QCheckBox::toggled, m_filter, &MergeConflictFilter::setConflictsOnly);
    connect(m_model, &MergeModel::choicesChanged, this, &MergeWindow::showCount);
    // What the merge was made over is no longer the table.
    connect(&m_document, &RelinkDocument::changed, this, [this] { m_stale = true; });
    buildActions();
    // The function works on the labels, the buttons, the model and the view, so it is handed over
    // only when all of them exist.
    Retranslation::keep(this, [this] { retranslate(); });
    remerge();
    resize(900, 560);
    fitToScreen(*this);
}

void MergeWindow::buildActions()
{
    auto *takeCell = new QAction(this);
    takeCell->setObjectName(QStringLiteral("takeCell"));
    takeCell->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Space)});
    // The keys belong to the view alone, so Space still presses a button or the check box that has
    // the focus.
    takeCell->setShortcutContext(Qt::WidgetShortcut);
    m_view->addAction(takeCell);
    connect(takeCell, &QAction::triggered, this, &MergeWindow::takeCurrentCell);

    for (int side = 0; side <= 9; ++side) {
        auto *rows = new QAction(this);
        rows->setObjectName(QStringLiteral("takeRows%1").arg(side));
        // The digit keys have codes that follow one another, so side 3 gives Key_0 + 3, which is
        // Key_3, and the shortcut Ctrl+3. This holds for one digit only, which is why the loop
        // ends at 9.
        rows->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + side)));
        rows->setShortcutContext(Qt::WindowShortcut);
        addAction(rows);
        connect(rows, &QAction::triggered, this, [this, side] { takeSelectedRows(Side(side)); });
        // The base gets no key for winning everywhere: Ctrl+0 exists, Ctrl+Shift+0 does not.
        if (side == BaseSide)
            continue;
        auto *everywhere = new QAction(this);
        everywhere->setObjectName(QStringLiteral("takeEverywhere%1").arg(side));
        everywhere->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_0 + side)));
        everywhere->setShortcutContext(Qt::WindowShortcut);
        addAction(everywhere);
        connect(everywhere, &QAction::triggered, this, [this, side] { m_model->takeEverywhere(Side(side)); });
    }

    auto *undo = new QAction(this);
    undo->setObjectName(QStringLiteral("undoChoice"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setShortcutContext(Qt::WindowShortcut);
    addAction(undo);
    connect(undo, &QAction::triggered, m_model, &MergeModel::undoChoice);
    Retranslation::text(undo, MergeWindowTexts::UndoChoice);
}

void MergeWindow::remerge()
{
    QStringList names;
    QStringList unchanging;
    for (const MergeMod &mod : m_mods.mods())
        names.append(mod.name);
    MergeResult result = m_mods.merge();
    // The numbers in unchangingMods are positions in the list of mods, so `names` must keep that
    // list's order. They are read here because the result is moved into the model just below.
    for (const std::size_t mod : result.unchangingMods)
        unchanging.append(names.value(int(mod)));
    m_model->setMerge(std::move(result), names);
    m_stale = false;

    // Each column as wide as its title and the widest value, measured once.
    const QFontMetrics titles(m_view->horizontalHeader()->font());
    const QFontMetrics cells(m_view->font());
    // The lowest 32-bit integer is the longest one in text, eleven characters with its sign; the
    // "! " before it leaves room for a mark.
    const int value = cells.horizontalAdvance(QStringLiteral("! -2147483648"));
    const int team = teamWidth(m_view->font());
    for (int column = 0; column < m_model->columnCount(); ++column) {
        int title = 0;
        // A title is drawn on separate lines, so the longest line counts, not the sum: lines of 40
        // and 65 pixels need 65.
        for (const QString &line : m_model->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            title = std::max(title, titles.horizontalAdvance(line));
        const int content = column == MergeModel::Team ? team : value;
        m_view->setColumnWidth(column, TableLayout::columnWidth(title, content));
    }

    QStringList notices;
    for (const QString &name : unchanging)
        notices.append(toQString(MergeWindowTexts::Unchanging).arg(name));
    m_notice->setText(notices.join(QLatin1Char('\n')));
    m_notice->setVisible(!notices.isEmpty());
}

void MergeWindow::showCount()
{
    const auto left = int(m_model->conflictsLeft());
    m_count->setText(pluralText(MergeWindowTexts::ConflictsLeft, left));
    // An open conflict or a merge without mods keeps Apply off. Each choice comes through here, so
    // taking back the choice that settled the last conflict turns the button off again.
    m_apply->setEnabled(left == 0 && m_model->modCount() > 0);
}

void MergeWindow::retranslate()
{
    setWindowTitle(toQString(MergeWindowTexts::WindowTitle));
    m_conflictsOnly->setText(toQString(MergeWindowTexts::ConflictsOnly));
    m_keys->setText(toQString(MergeWindowTexts::Keys));
    m_add->setText(toQString(MergeWindowTexts::AddMod));
    m_apply->setText(toQString(MergeWindowTexts::Apply));
    m_close->setText(toQString(MergeWindowTexts::Close));
    // The count holds translated text too, in a plural form that depends on the number, so it is
    // built again and not just looked up.
    showCount();
    // The model's titles and tips are translated as they are asked for.
    if (m_model->columnCount() > 0)
        emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    // The signal above concerns the titles only; the cells have to be asked to draw themselves
    // again.
    m_view->viewport()->update();
}

void MergeWindow::takeCurrentCell()
{
    // The model counts its own rows. With rows filtered out, the first row of the view may be,
    // say, the sixth of the model, so an unmapped index would change the wrong record.
    m_model->takeCell(m_filter->mapToSource(m_view->currentIndex()));
}

void MergeWindow::takeSelectedRows(Side side)
{
    // Cells are selected one by one, so a row can turn up several times. The set keeps it once and
    // in order: cells in rows 4, 2 and 4 give 2, 4.
    std::set<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes())
        rows.insert(m_filter->mapToSource(index).row());
    // With nothing selected, the row of the current cell is meant; without that either, the model
    // gets an empty list.
    if (rows.empty() && m_view->currentIndex().isValid())
        rows.insert(m_filter->mapToSource(m_view->currentIndex()).row());
    m_model->takeRows(std::vector<int>(rows.begin(), rows.end()), side);
}

void MergeWindow::addMods(const QStringList &paths)
{
    QStringList refused;
    bool added = false;
    for (const QString &path : paths) {
        // An empty string means the mod was taken; any other is the reason it was refused, shown
        // to the user below.
        const QString why = m_mods.add(path);
        if (why.isEmpty())
            added = true;
        else
            refused.append(why);
    }
    // One merge serves all the paths, and it is on show before the refusals are told. When every
    // path is refused, no merge is made and the choices so far stay as they are.
    if (added)
        remerge();
    if (!refused.isEmpty())
        tell(refused.join(QStringLiteral("\n\n")), true);
}

bool MergeWindow::apply()
{
    if (m_stale) {
        tell(toQString(MergeWindowTexts::TableChanged), true);
        return false;
    }
    const std::vector<RelinkRecord> merged = mergedRecords(m_model->result());
    if (merged.empty())
        return false;
    // Equal records would make an undo step that changes nothing. The window closes here too, but
    // the answer is false since the table was not touched.
    if (merged == m_document.table().Records()) {
        tell(toQString(MergeWindowTexts::NothingToApply), false);
        close();
        return false;
    }
    // If the document does not take the records, the window stays open with its choices.
    if (!m_document.applyMerge(merged, int(m_model->modCount())))
        return false;
    close();
    return true;
}

void MergeWindow::tell(const QString &text, bool problem)
{
    showMessage(this, Message{text, {}, problem ? MessageIcon::Warning : MessageIcon::Information});
}

void MergeWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void MergeWindow::dropEvent(QDropEvent *event)
{
    // The paths are copied out now, as the event and its data are gone by the time the timer
    // calls. The files are also looked at again, since one may have vanished after the drag came
    // in.
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: the program the files came from waits until then.
    QTimer::singleShot(0, this, [this, paths] { addMods(paths); });
}

} // namespace quillmoor
