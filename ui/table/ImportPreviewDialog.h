#pragma once

#include "PatchPlan.h"

#include <QDialog>

#include <span>

class QTableView;

namespace quillmoor {

class ImportPreviewModel;

// Lists what an import would do before anything is applied; accepted, the
// caller applies the plan. Shown without waiting for it (the caller listens
// to accepted()), and deleted when closed.
class ImportPreviewDialog final : public QDialog
{
    Q_OBJECT

public:
    ImportPreviewDialog(QWidget *parent, const QString &fileName, PatchPlan plan,
                        std::span<const RelinkRecord> records);

    const PatchPlan &plan() const;
    // The plan, to be applied once the dialog is accepted; it lists nothing
    // after, and has no changesView().
    PatchPlan takePlan();
    QTableView *changesView() const { return m_view; }

private:
    ImportPreviewModel *m_model = nullptr;
    QTableView *m_view = nullptr;
};

} // namespace quillmoor
