#include "TableWindow.h"

#include "CommentaryControls.h"
#include "CommentaryFolder.h"
#include "CommentarySounds.h"
#include "CsvCommands.h"
#include "RecordDelegate.h"
#include "RecordFilterModel.h"
#include "RelinkDocument.h"
#include "RecordViewSounds.h"
#include "RelinkTableModel.h"
#include "SoundNumbersView.h"
#include "SoundTexts.h"
#include "TableTexts.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace quillmoor {

namespace {

// Widths in average characters: fixed, since measuring 32,767 rows' texts
// is what makes a big table slow to show; only the titles are measured.
constexpr int ColumnChars[RelinkTableModel::ColumnCount] = {8, 7, 30, 10, 11, 17, 14, 8, 8, 8,
                                                           12, 12, 12, 12, 12, 12, 12, 12};

// How long a failed play's message stays in the status line.
constexpr int ProblemShownMs = 10'000;

} // namespace

TableWindow::TableWindow(RelinkTableModel &table, CsvCommands &csv, QWidget *parent)
    : QMainWindow(parent), m_table(table), m_csv(csv)
{
    setObjectName(QStringLiteral("TableWindow"));
    setWindowFlag(Qt::Window);
    setWindowTitle(toQString(TableTexts::WindowTitle));
    m_filter = new RecordFilterModel(table, this);

    auto *client = new QWidget(this);
    setCentralWidget(client);
    m_filterBox = new QLineEdit(client);
    m_filterBox->setObjectName(QStringLiteral("filter"));
    m_filterBox->setPlaceholderText(toQString(TableTexts::FilterPrompt));
    m_filterBox->setClearButtonEnabled(true);
    m_count = new QLabel(client);
    m_count->setObjectName(QStringLiteral("count"));

    m_view = new QTableView(client);
    m_view->setObjectName(QStringLiteral("table"));
    // Row heights before the rows: set afterwards, the header would resize
    // and announce each of the 32,767 rows of a large table in turn.
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_view->setModel(m_filter);
    m_view->setItemDelegate(new RecordDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click and Return show the record in the main window; editing
    // starts by typing, F2 or a click on the selected cell.
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                            | QAbstractItemView::SelectedClicked);
    const int charWidth = fontMetrics().averageCharWidth();
    const QFontMetrics titleMetrics(m_view->horizontalHeader()->font());
    for (int column = 0; column < RelinkTableModel::ColumnCount; ++column) {
        // Room for the title and the sort mark, or for the column's numbers.
        const int title = titleMetrics.horizontalAdvance(table.headerData(column, Qt::Horizontal).toString()) + 28;
        m_view->setColumnWidth(column, std::max(title, ColumnChars[column] * charWidth + 12));
        m_view->setColumnHidden(column, column >= RelinkTableModel::FirstCarriedColumn);
    }
    // Table order until a column header is clicked.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);

    auto *top = new QHBoxLayout;
    top->addWidget(m_filterBox, 1);
    top->addWidget(m_count);
    auto *layout = new QVBoxLayout(client);
    layout->addLayout(top);
    layout->addWidget(m_view);

    buildMenus();
    connect(m_filterBox, &QLineEdit::textChanged, m_filter, &RecordFilterModel::setFilterText);
    connect(m_view, &QAbstractItemView::activated, this, &TableWindow::activated);
    // A row added or removed outside the filter changes the total alone.
    for (const QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(m_filter),
                                            static_cast<QAbstractItemModel *>(&table)}) {
        for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &TableWindow::updateCount);
        connect(model, &QAbstractItemModel::modelReset, this, &TableWindow::updateCount);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TableWindow::updateCount);
    }
    connect(&csv, &CsvCommands::availableChanged, this, &TableWindow::updateCommands);
    updateCount();
    updateCommands();
    resize(100 * charWidth, 36 * (fontMetrics().height() + 6));
}

void TableWindow::buildMenus()
{
    QMenu *csvMenu = menuBar()->addMenu(toQString(TableTexts::CsvMenu));
    csvMenu->setObjectName(QStringLiteral("csvMenu"));
    const auto command = [this, csvMenu](const char *name, std::string_view caption,
                                         const std::function<void()> &run) {
        QAction *action = csvMenu->addAction(toQString(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, run);
        m_csvActions.append(action);
    };
    command("exportAll", TableTexts::ExportAll, [this] { m_csv.exportAll(this); });
    command("exportChanges", TableTexts::ExportChanges, [this] { m_csv.exportChanges(this); });
    csvMenu->addSeparator();
    command("importCsv", TableTexts::Import, [this] { m_csv.importFile(this); });

    QMenu *edit = menuBar()->addMenu(toQString(TableTexts::EditMenu));
    QUndoStack &undo = m_table.document().undoStack();
    QAction *undoAction = undo.createUndoAction(this, QStringLiteral("Undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    QAction *redoAction = undo.createRedoAction(this, QStringLiteral("Redo"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undoAction);
    edit->addAction(redoAction);

    // The fields carried through unchanged, shown on request.
    QMenu *columns = menuBar()->addMenu(toQString(TableTexts::ColumnsMenu));
    columns->setObjectName(QStringLiteral("columnsMenu"));
    for (int column = RelinkTableModel::FirstCarriedColumn; column < RelinkTableModel::ColumnCount; ++column) {
        QAction *action = columns->addAction(m_table.headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this, column](bool shown) { m_view->setColumnHidden(column, !shown); });
    }
    QHeaderView *header = m_view->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            [columns, header](const QPoint &at) { columns->popup(header->mapToGlobal(at)); });
}

void TableWindow::setSounds(CommentarySounds &sounds)
{
    if (m_folder)
        return;
    m_soundsDock = new QDockWidget(SoundTexts::numbersTitle(), this);
    m_soundsDock->setObjectName(QStringLiteral("soundNumbersDock"));
    m_soundNumbers = new SoundNumbersView(sounds.numbers(), m_soundsDock);
    m_soundsDock->setWidget(m_soundNumbers);
    addDockWidget(Qt::RightDockWidgetArea, m_soundsDock);
    connect(m_soundNumbers, &SoundNumbersView::playRequested, &sounds.controls(), &CommentaryControls::play);
    connect(m_soundNumbers, &SoundNumbersView::recordRequested, this, &TableWindow::showRecord);

    m_folder = new QLabel(statusBar());
    m_folder->setObjectName(QStringLiteral("commentaryFolder"));
    statusBar()->addPermanentWidget(m_folder);
    const auto showFolder = [this](const QString &folder) {
        m_folder->setText(folder.isEmpty() ? QString() : SoundTexts::folderStatus(QDir::toNativeSeparators(folder)));
        // Without a folder the window is as it was: no status line, no dock.
        statusBar()->setVisible(!folder.isEmpty());
        m_soundsDock->toggleViewAction()->setEnabled(!folder.isEmpty());
        m_soundsDock->setVisible(!folder.isEmpty());
    };
    connect(&sounds.folder(), &CommentaryFolder::changed, this, showFolder);
    showFolder(sounds.folder().path());
    // Said where the user is looking; the main window says it when it is
    // the one in front.
    connect(&sounds.controls(), &CommentaryControls::problem, this, [this](const QString &message) {
        statusBar()->showMessage(message, ProblemShownMs);
    });

    // The values as the row reads, in the view's order.
    auto *rows = new RecordViewSounds(m_view, sounds.controls(), [this](const QModelIndex &index, ValueSound which) {
        const int row = m_filter->tableRow(index.row());
        if (row < 0)
            return std::optional<int>();
        const RelinkRecord &record = m_table.record(row);
        return std::optional<int>(which == ValueSound::First ? record.FirstValue : record.TwoValue);
    });

    QMenu *menu = menuBar()->addMenu(SoundTexts::soundsMenu());
    menu->setObjectName(QStringLiteral("soundsMenu"));
    menu->addAction(rows->playAction(ValueSound::First));
    menu->addAction(rows->playAction(ValueSound::SecondName));
    menu->addSeparator();
    menu->addAction(m_soundsDock->toggleViewAction());
    menu->addAction(sounds.folderAction());
}

void TableWindow::showRecord(int row)
{
    const int shown = row < 0 ? -1 : m_filter->proxyRow(row);
    if (shown < 0) {
        m_view->clearSelection();
        return;
    }
    // The record on show already: an edit in place may be under way.
    if (m_view->currentIndex().row() == shown)
        return;
    const QModelIndex index = m_filter->index(shown, RelinkTableModel::Id);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

void TableWindow::activated(const QModelIndex &index)
{
    if (index.isValid())
        emit recordActivated(m_filter->tableRow(index.row()));
}

void TableWindow::updateCount()
{
    m_count->setText(toQString(TableTexts::CountText).arg(m_filter->rowCount()).arg(m_table.rowCount()));
}

void TableWindow::updateCommands()
{
    for (QAction *action : m_csvActions)
        action->setEnabled(m_csv.available());
}

} // namespace quillmoor
