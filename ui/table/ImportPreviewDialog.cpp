#include "ImportPreviewDialog.h"

#include "ImportPreviewModel.h"
#include "TableTexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quillmoor {

ImportPreviewDialog::ImportPreviewDialog(QWidget *parent, const QString &fileName, PatchPlan plan,
                                         std::span<const RelinkRecord> records)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(toQString(TableTexts::PreviewTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    m_model = new ImportPreviewModel(std::move(plan), records, this);

    auto *summary = new QLabel(toQString(TableTexts::PreviewSummary)
                                   .arg(fileName)
                                   .arg(m_model->plan().changedRecords())
                                   .arg(m_model->plan().added.size()),
                               this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("changes"));
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(toQString(TableTexts::PreviewImport));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    resize(640, 420);
}

const PatchPlan &ImportPreviewDialog::plan() const
{
    return m_model->plan();
}

} // namespace quillmoor
