/*
 * Builds a dialog around a model that holds the patch plan: a summary with counts, a table of the
 * changes that can't be edited, and the two buttons. Column widths and the dialog's own width are
 * worked out once in the constructor, from the widest texts the columns may hold. After acceptance
 * the caller moves the plan out with takePlan, which also destroys the table, so anything needed
 * from the view must be read before that.
 */
#include "ImportPreviewDialog.h"

#include "AccessibleTexts.h"
#include "FocusMark.h"
#include "ImportPreviewModel.h"
#include "RelinkTableModel.h"
#include "ScreenFit.h"
#include "TableLayout.h"
#include "TableTexts.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace quillmoor {

ImportPreviewDialog::ImportPreviewDialog(QWidget *parent, const QString &fileName, PatchPlan plan,
                                         std::span<const RelinkRecord> records)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(toQString(TableTexts::PreviewTitle));
    // The dialog deletes itself after closing, so a caller must not keep a plain pointer to it
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The plan is moved into the model here, so from this line on it has to be read through
    // m_model and not from the parameter.
    m_model = new ImportPreviewModel(std::move(plan), records, this);

    // The counts in the locale's way, as the table window's.
    const QLocale locale;
    auto *summary = new QLabel(toQString(TableTexts::PreviewSummary, qsizetype(m_model->plan().changedRecords()))
                                   .arg(fileName, locale.toString(qlonglong(m_model->plan().added.size()))),
                               this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    // Read first, by Tab as well: the keyboard reaches what the import does
    // before the list of it.
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary->setFocusPolicy(Qt::StrongFocus);

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("changes"));
    m_view->setAccessibleName(toQString(AccessibleTexts::ImportChanges));
    FocusMark::keepVisible(m_view);
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each column as wide as what it can hold, measured once, not row by row.
    const QFontMetrics titles(m_view->horizontalHeader()->font());
    const QFontMetrics cells(m_view->font());
    using P = ImportPreviewModel;
    // Which of these texts is the widest depends on the language, so all of them are measured.
    QStringList fields{toQString(TableTexts::PreviewAdded)};
    for (const PlannedField field : {PlannedField::Status, PlannedField::FirstSound,
                                     PlannedField::SecondNameSound, PlannedField::OtherSoundsId})
        fields.append(ImportPreviewModel::fieldTitle(field));
    // The last section stretches over what the other columns leave, so its width is not set here;
    // the dialog's width makes room for it below.
    const std::pair<int, QStringList> widest[] = {
        {P::Record, TableLayout::widestTexts(RelinkTableModel::Position)},
        {P::Id, TableLayout::widestTexts(RelinkTableModel::Id)},
        {P::Team, TableLayout::widestTexts(RelinkTableModel::Team)},
        {P::Field, fields},
        {P::Old, TableLayout::widestTexts(RelinkTableModel::FirstSound)},
    };
    int width = 0;
    for (const auto &[column, texts] : widest) {
        // Title and cells are measured each in their own font, as the header's may differ from the
        // table's.
        const int title = titles.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        m_view->setColumnWidth(column, TableLayout::columnWidth(title, TableLayout::widestAdvance(texts, cells)));
        width += m_view->columnWidth(column);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(toQString(TableTexts::PreviewImport));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    // The values of an added record need room too.
    RelinkRecord longest;
    // -32768 is the longest text a 16-bit value can have, six characters with its sign, so no
    // added record needs more room than this one.
    longest.Pole = longest.FirstValue = longest.TwoValue = longest.ThreeValue = -32768;
    const int values = cells.horizontalAdvance(ImportPreviewModel::addedValues(longest)) + TableLayout::CellRoom;
    const QScreen *shown = QGuiApplication::primaryScreen();
    // With no screen to ask, the wanted width itself becomes the limit and std::min changes
    // nothing.
    const int available = shown ? shown->availableGeometry().width() : width + values + 40;
    // Columns of 300 and values of 200 want 540 and are raised to 640; columns of 500 want 740,
    // which a screen 700 wide cuts to 700.
    resize(std::min(std::max(640, width + values + 40), available), 420);
    fitToScreen(*this);
}

const PatchPlan &ImportPreviewDialog::plan() const
{
    return m_model->plan();
}

PatchPlan ImportPreviewDialog::takePlan()
{
    PatchPlan plan = m_model->takePlan();
    // What the view kept for each row (its header's sections, one per
    // change) goes with the plan, not once the closed dialog is deleted,
    // after the plan is applied.
    delete m_view;
    // changesView() hands this pointer out, so it must not go on pointing at the deleted table.
    m_view = nullptr;
    return plan;
}

} // namespace quillmoor
