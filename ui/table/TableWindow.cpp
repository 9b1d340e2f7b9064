#include "TableWindow.h"

#include "AccessibleTexts.h"
#include "Announcer.h"
#include "CommentaryControls.h"
#include "CommentaryFolder.h"
#include "CommentarySounds.h"
#include "FocusMark.h"
#include "RecordDelegate.h"
#include "MenuAccelerators.h"
#include "RecordFilterModel.h"
#include "RelinkDocument.h"
#include "RecordViewSounds.h"
#include "SoundAdder.h"
#include "SoundDrop.h"
#include "Retranslation.h"
#include "RelinkTableModel.h"
#include "MessageBoxes.h"
#include "ProgramLanguage.h"
#include "ProgramSettings.h"
#include "SoundNumbersView.h"
#include "AddSoundTexts.h"
#include "SoundTexts.h"
#include "TableClipboard.h"
#include "ScreenFit.h"
#include "TableLayout.h"
#include "TableTexts.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace quillmoor {

namespace {

// Where the window's size, its columns' widths and its dock are kept.
const QString GeometryKey = QStringLiteral("TableWindow/geometry");
const QString ColumnsKey = QStringLiteral("TableWindow/columnWidths");
const QString StateKey = QStringLiteral("TableWindow/state");
// The language the widths were left in: titles of another may be longer.
const QString LanguageKey = QStringLiteral("TableWindow/language");

// How long a failed play's message stays in the status line.
constexpr int ProblemShownMs = 10'000;

} // namespace

TableWindow::TableWindow(RelinkTableModel &table, QWidget *parent)
    : QMainWindow(parent), m_table(table)
{
    setObjectName(QStringLiteral("TableWindow"));
    setWindowFlag(Qt::Window);
    Retranslation::windowTitle(this, TableTexts::WindowTitle);
    m_filter = new RecordFilterModel(table, this);

    auto *client = new QWidget(this);
    setCentralWidget(client);
    m_filterBox = new QLineEdit(client);
    m_filterBox->setObjectName(QStringLiteral("filter"));
    Retranslation::keep(m_filterBox, [this] { m_filterBox->setPlaceholderText(toQString(TableTexts::FilterPrompt)); });
    Retranslation::accessibleName(m_filterBox, TableTexts::FilterPrompt);
    m_filterBox->setClearButtonEnabled(true);
    m_count = new QLabel(client);
    m_count->setObjectName(QStringLiteral("count"));

    m_view = new QTableView(client);
    m_view->setObjectName(QStringLiteral("table"));
    Retranslation::accessibleName(m_view, AccessibleTexts::Records);
    FocusMark::keepVisible(m_view);
    // Row heights before the rows: set afterwards, the header would resize
    // and announce each of the 32,767 rows of a large table in turn.
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_view->setModel(m_filter);
    m_view->setItemDelegate(new RecordDelegate(m_view));
    // Cells as in a spreadsheet: Shift and Ctrl extend the selection.
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A selected row would turn the titles bold, and too wide for their columns.
    m_view->horizontalHeader()->setHighlightSections(false);
    // Double-click and Return show the record in the main window; editing
    // starts by typing, F2 or a click on the selected cell.
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                            | QAbstractItemView::SelectedClicked);
    const QFontMetrics cellMetrics(m_view->font());
    for (int column = 0; column < RelinkTableModel::ColumnCount; ++column) {
        const int content = TableLayout::widestAdvance(TableLayout::widestTexts(column), cellMetrics);
        m_view->setColumnWidth(column, std::max(TableLayout::columnWidth(titleAdvance(column), content),
                                                titleWidth(column)));
        m_view->setColumnHidden(column, column >= RelinkTableModel::FirstCarriedColumn);
    }
    Retranslation::keep(m_view, [this] { widenForTitles(); });
    m_clipboard = std::make_unique<TableClipboard>(*m_view, *m_filter, table);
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
    Announcer::tellMessages(statusBar());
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
    Retranslation::keep(m_count, [this] { updateCount(); });
    resize(fittedWidth(), 36 * (fontMetrics().height() + 6));
}

// Defined here, where TableClipboard is a complete type, as the unique_ptr holding one needs in
// order to delete it.
TableWindow::~TableWindow() = default;

int TableWindow::fittedWidth() const
{
    std::vector<int> widths;
    for (int column = 0; column < RelinkTableModel::ColumnCount; ++column) {
        if (!m_view->isColumnHidden(column))
            widths.push_back(m_view->columnWidth(column));
    }
    const int frames = 2 * m_view->frameWidth() + 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin)
                     + m_view->verticalScrollBar()->sizeHint().width() + 4;
    const int dock = m_soundsDock && !m_soundsDock->isHidden() ? dockWidth() + 8 : 0;
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    // The screen holds the window's frame too.
    const int decoration = frameGeometry().width() - width();
    const int available = shown ? shown->availableGeometry().width() - decoration : 1 << 20;
    return TableLayout::windowWidth(widths, frames + dock, available);
}

int TableWindow::dockWidth() const
{
    // Follows the window's font: at an average character of 7 pixels the dock gets 24 * 7 = 168.
    return TableLayout::DockChars * fontMetrics().averageCharWidth();
}

void TableWindow::showEvent(QShowEvent *event)
{
    // Waiting for the first show lets a dock added by setSounds after construction be there when
    // restoreState looks for it. Later shows leave the window as it is.
    if (!m_placed) {
        m_placed = true;
        restoreLayout();
    }
    QMainWindow::showEvent(event);
}

void TableWindow::hideEvent(QHideEvent *event)
{
    // Closing the window hides it, so this covers closing too.
    saveLayout();
    QMainWindow::hideEvent(event);
}

void TableWindow::restoreLayout()
{
    const std::unique_ptr<QSettings> settings = programSettings();
    const QList<QVariant> widths = settings->value(ColumnsKey).toList();
    if (widths.size() == RelinkTableModel::ColumnCount) {
        for (int column = 0; column < RelinkTableModel::ColumnCount; ++column) {
            if (const int width = widths[column].toInt(); width > 0 && width < (1 << 15))
                m_view->setColumnWidth(column, width);
        }
    }
    // Widths kept before there were languages were left in English.
    const QString english = QString::fromUtf8(SourceLanguage.data(), qsizetype(SourceLanguage.size()));
    if (settings->value(LanguageKey, english).toString() != ProgramLanguage::current())
        widenForTitles();
    if (!restoreGeometry(settings->value(GeometryKey).toByteArray()))
        resize(fittedWidth(), height());
    if (!restoreState(settings->value(StateKey).toByteArray()) && m_soundsDock)
        resizeDocks({m_soundsDock}, {dockWidth()}, Qt::Horizontal);
    // Thirty-six rows at a large scale, or a size kept from a larger screen.
    fitToScreen(*this);
}

void TableWindow::saveLayout() const
{
    // A window that was never shown has not restored anything, and saving it would put the
    // constructor's widths over the ones kept from before.
    if (!m_placed)
        return;
    const std::unique_ptr<QSettings> settings = programSettings();
    QList<QVariant> widths;
    // A hidden column reports 0 here, whatever width it will have when shown again.
    for (int column = 0; column < RelinkTableModel::ColumnCount; ++column)
        widths.append(m_view->columnWidth(column));
    settings->setValue(ColumnsKey, widths);
    settings->setValue(LanguageKey, ProgramLanguage::current());
    settings->setValue(GeometryKey, saveGeometry());
    settings->setValue(StateKey, saveState());
}

void TableWindow::copySelection()
{
    const QString text = m_clipboard->selectionText();
    // With nothing selected the clipboard keeps what it had.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TableWindow::pasteBlock()
{
    const QString refused = m_clipboard->paste(QGuiApplication::clipboard()->text());
    // An empty answer means the block was pasted or there was nothing to paste; neither needs a
    // message.
    if (!refused.isEmpty())
        showMessage(this, Message{refused, {}, MessageIcon::Warning});
}

void TableWindow::buildMenus()
{
    // The CSV commands and Undo and Redo are the editor's, shared with the
    // main window: they are added to these menus from outside.
    m_csvMenu = menuBar()->addMenu(QString());
    Retranslation::title(m_csvMenu, TableTexts::CsvMenu);
    m_csvMenu->setObjectName(QStringLiteral("csvMenu"));
    QMenu *edit = m_editMenu = menuBar()->addMenu(QString());
    Retranslation::title(edit, TableTexts::EditMenu);
    edit->addSeparator();
    // In the table, not in the filter box or an editor, which copy and
    // paste their own text.
    const auto tableCommand = [this, edit](const char *name, std::string_view caption, QKeySequence keys,
                                           void (TableWindow::*run)()) {
        QAction *action = edit->addAction(QString());
        Retranslation::text(action, caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        m_view->addAction(action);
        connect(action, &QAction::triggered, this, run);
    };
    tableCommand("copyCells", TableTexts::CopyAction, QKeySequence::Copy, &TableWindow::copySelection);
    tableCommand("pasteCells", TableTexts::PasteAction, QKeySequence::Paste, &TableWindow::pasteBlock);
    QAction *selectAll = edit->addAction(QString());
    Retranslation::text(selectAll, TableTexts::SelectAllAction);
    selectAll->setObjectName(QStringLiteral("selectAllCells"));
    connect(selectAll, &QAction::triggered, m_view, &QTableView::selectAll);
    QAction *find = edit->addAction(QString());
    Retranslation::text(find, TableTexts::FindAction);
    find->setObjectName(QStringLiteral("findRecords"));
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        m_filterBox->setFocus(Qt::ShortcutFocusReason);
        m_filterBox->selectAll();
    });

    // The fields carried through unchanged, shown on request.
    QMenu *columns = menuBar()->addMenu(QString());
    Retranslation::title(columns, TableTexts::ColumnsMenu);
    columns->setObjectName(QStringLiteral("columnsMenu"));
    for (int column = RelinkTableModel::FirstCarriedColumn; column < RelinkTableModel::ColumnCount; ++column) {
        QAction *action = columns->addAction(QString());
        Retranslation::keep(columns, [this, action, column] {
            action->setText(m_table.headerData(column, Qt::Horizontal).toString());
        }, action);
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this, column](bool shown) { m_view->setColumnHidden(column, !shown); });
    }
    QHeaderView *header = m_view->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            [columns, header](const QPoint &at) { columns->popup(header->mapToGlobal(at)); });
    // The CSV and edit commands are added from outside: their menus take
    // the accelerators of their entries as they show.
    for (QMenu *menu : {m_csvMenu, edit, columns})
        MenuAccelerators::keep(menu);
}

void TableWindow::setSounds(CommentarySounds &sounds)
{
    if (m_folder)
        return;
    m_soundsDock = new QDockWidget(this);
    Retranslation::keep(m_soundsDock, [this] { m_soundsDock->setWindowTitle(SoundTexts::numbersTitle()); });
    m_soundsDock->setObjectName(QStringLiteral("soundNumbersDock"));
    m_soundNumbers = new SoundNumbersView(sounds.numbers(), m_soundsDock);
    m_soundsDock->setWidget(m_soundNumbers);
    addDockWidget(Qt::RightDockWidgetArea, m_soundsDock);
    connect(m_soundNumbers, &SoundNumbersView::playRequested, &sounds.controls(), &CommentaryControls::play);
    connect(m_soundNumbers, &SoundNumbersView::recordRequested, this, &TableWindow::showRecord);
    SoundAdder &adder = sounds.adder();
    connect(m_soundNumbers, &SoundNumbersView::addRequested, this,
            [this, &adder](const QString &file) { adder.add(this, std::nullopt, file); });
    connect(&adder, &SoundAdder::added, this, [this](int, const QString &fileName) {
        statusBar()->showMessage(AddSoundTexts::added(fileName), ProblemShownMs);
    });
    // A sound dropped onto a sound cell becomes that value.
    const auto soundCell = [this](const QPoint &position) -> std::optional<SoundTarget> {
        const QModelIndex index = m_view->indexAt(position);
        const int row = index.isValid() ? m_filter->tableRow(index.row()) : -1;
        if (row < 0 || (index.column() != RelinkTableModel::FirstSound && index.column() != RelinkTableModel::SecondNameSound))
            return std::nullopt;
        return SoundTarget{row, index.column() == RelinkTableModel::FirstSound ? ValueSound::First : ValueSound::SecondName};
    };
    auto *drop = new SoundDrop(m_view->viewport(), [this, soundCell, &adder](const QPoint &position) {
        return isEnabled() && adder.isAvailable() && soundCell(position).has_value();
    });
    connect(drop, &SoundDrop::dropped, this, [this, soundCell, &adder](const QString &file, const QPoint &position) {
        if (const std::optional<SoundTarget> target = soundCell(position))
            adder.add(this, target, file);
    });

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
    // Only the text follows the language: the dock stays as the user left it.
    Retranslation::keep(m_folder, [this, folder = &sounds.folder()] {
        if (folder->isChosen())
            m_folder->setText(SoundTexts::folderStatus(QDir::toNativeSeparators(folder->path())));
    }, &sounds.folder());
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

    QMenu *menu = menuBar()->addMenu(QString());
    Retranslation::keep(menu, [menu] { menu->setTitle(SoundTexts::soundsMenu()); });
    menu->setObjectName(QStringLiteral("soundsMenu"));
    menu->addAction(rows->playAction(ValueSound::First));
    menu->addAction(rows->playAction(ValueSound::SecondName));
    menu->addSeparator();
    menu->addAction(adder.newAction(this));
    menu->addSeparator();
    menu->addAction(m_soundsDock->toggleViewAction());
    menu->addAction(sounds.folderAction());

    QMenu *view = menuBar()->addMenu(QString());
    Retranslation::title(view, TableTexts::ViewMenu);
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(m_soundsDock->toggleViewAction());
    MenuAccelerators::keep(menu);
    MenuAccelerators::keep(view);
}

void TableWindow::showRecord(int row)
{
    // A negative row, or one the filter has no place for, ends as -1 and clears the selection
    // instead of showing some other record.
    const int shown = row < 0 ? -1 : m_filter->proxyRow(row);
    if (shown < 0) {
        m_view->clearSelection();
        return;
    }
    // The record on show already: an edit in place may be under way.
    if (m_view->currentIndex().row() == shown)
        return;
    const QModelIndex index = m_filter->index(shown, RelinkTableModel::Id);
    // Selects the whole row although clicks select single cells. A copy made right after this
    // therefore counts as whole rows and starts with the titles.
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                         | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

void TableWindow::activated(const QModelIndex &index)
{
    // Sends the table row, the kind of number showRecord takes, so the receiver needs to know
    // nothing of the sort order or the filter.
    if (index.isValid())
        emit recordActivated(m_filter->tableRow(index.row()));
}

int TableWindow::titleAdvance(int column) const
{
    return QFontMetrics(m_view->horizontalHeader()->font())
        .horizontalAdvance(m_table.headerData(column, Qt::Horizontal).toString());
}

int TableWindow::titleWidth(int column) const
{
    // The style's own room for a title and its sort mark, where it asks
    // for more than ours (Windows' header style does).
    return std::max(TableLayout::columnWidth(titleAdvance(column), 0),
                    m_view->horizontalHeader()->sectionSizeHint(column));
}

void TableWindow::widenForTitles()
{
    // Hidden columns too: the Columns menu shows them with the width kept.
    for (int column = 0; column < RelinkTableModel::ColumnCount; ++column) {
        if (const int needed = titleWidth(column); m_view->columnWidth(column) < needed)
            m_view->setColumnWidth(column, needed);
    }
}

void TableWindow::updateCount()
{
    // Counts in the locale's digits and grouping, unlike IDs and sound numbers.
    const QLocale locale;
    m_count->setText(toQString(TableTexts::CountText, m_table.rowCount()).arg(locale.toString(m_filter->rowCount())));
}


} // namespace quillmoor
