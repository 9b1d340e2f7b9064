#pragma once

#include "ImportPreviewDialog.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace quillmoor {

class RelinkDocument;

// The CSV commands of the table window and the main window's menu: export
// of the whole table or of the records changed since the file was opened,
// and import with a preview, applied as one undo step. Files are chosen
// and messages shown through the platform's seams.
class CsvCommands final : public QObject
{
    Q_OBJECT

public:
    explicit CsvCommands(RelinkDocument &document, QObject *parent = nullptr);

    // The commands need an open table.
    bool available() const;

    void exportAll(QWidget *parent);
    void exportChanges(QWidget *parent);
    // Reads the chosen CSV and shows what it would change; the preview
    // applies it when accepted.
    void importFile(QWidget *parent);

    // The preview on show; null when none.
    ImportPreviewDialog *preview() const { return m_preview; }

signals:
    void availableChanged(bool available);

private:
    void exportRecords(QWidget *parent, bool changesOnly);
    void applyPreview();

    RelinkDocument &m_document;
    QPointer<ImportPreviewDialog> m_preview;
    // The table changed after the preview's plan was made.
    bool m_planStale = false;
};

} // namespace quillmoor
