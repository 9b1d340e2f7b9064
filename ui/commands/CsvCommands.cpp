/*
 * Moves records between the open table and CSV files. Both exports share one path: pick the
 * records, ask for a file, write it, and show a message on failure. Import runs in two stages: the
 * file is read against the current records into a plan held by a preview dialog, and accepting
 * that dialog hands the plan to the document. Between the stages m_planStale records whether the
 * table has moved on, since a plan fits only the records it was computed from.
 */
#include "CsvCommands.h"

#include "CsvFiles.h"
#include "FileChooser.h"
#include "ImportPreviewDialog.h"
#include "MessageBoxes.h"
#include "RelinkDocument.h"
#include "TableTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace quillmoor {

namespace {

// Starts in the open table's folder; a file to write is offered as the
// table's name with the CSV suffix in place of its own (relink.bin:
// relink.csv).
FileChooserRequest csvRequest(std::string_view title, const RelinkDocument &document, bool toWrite)
{
    const QFileInfo table(document.sourcePath());
    const QString suffix = toQString(TableTexts::CsvSuffix);
    // completeBaseName drops only the last suffix, so relink.old.bin is offered as relink.old plus
    // the CSV suffix. Without a source path the folder and the name stay empty.
    return {toQString(title),
            {toQString(TableTexts::CsvFilter), toQString(TableTexts::AllFilesFilter)},
            0,
            document.sourcePath().isEmpty() ? QString() : table.absolutePath(),
            suffix,
            toWrite && !document.sourcePath().isEmpty() ? table.completeBaseName() + QLatin1Char('.') + suffix
                                                        : QString()};
}

void tell(QWidget *parent, const QString &text, MessageIcon icon)
{
    showMessage(parent, Message{text, {}, icon});
}

// The busy pointer while a large file is read or written.
struct BusyPointer
{
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace

CsvCommands::CsvCommands(RelinkDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
    // A push, an undo or a redo moves the stack's index, so this one signal covers them.
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, [this] { m_planStale = true; });
    connect(&document, &RelinkDocument::changed, this, [this](const RecordsChange &change) {
        // A reset is handled in two steps: ahead of it the preview is dismissed and the commands
        // are reported off; afterwards availability is read anew, as a table may not have loaded.
        if (change.isAbout(RecordsChange::Kind::Reset)) {
            m_planStale = true;
            if (m_preview)
                m_preview->reject();
            emit availableChanged(false);
        } else if (change.is(RecordsChange::Kind::Reset)) {
            emit availableChanged(available());
        }
    });
}

bool CsvCommands::available() const
{
    return m_document.fileState() == RelinkDocument::FileState::Loaded;
}

void CsvCommands::exportAll(QWidget *parent)
{
    exportRecords(parent, false);
}

void CsvCommands::exportChanges(QWidget *parent)
{
    exportRecords(parent, true);
}

void CsvCommands::exportRecords(QWidget *parent, bool changesOnly)
{
    if (!available())
        return;
    std::vector<RelinkRecord> changed;
    if (changesOnly) {
        changed = m_document.recordsChangedSinceOpen();
        // Checked before the chooser, so that an unchanged table does not lead to an empty file.
        if (changed.empty()) {
            tell(parent, toQString(TableTexts::NoChanges), MessageIcon::Information);
            return;
        }
    }
    const std::optional<QString> path = FileChooserSeam::current().chooseFileToSave(
        parent, csvRequest(changesOnly ? TableTexts::ExportChangesTitle : TableTexts::ExportAllTitle, m_document, true));
    if (!path)
        return;
    std::optional<QString> failure;
    {
        // The inner scope ends the busy pointer before a failure message is shown.
        const BusyPointer busy;
        failure = changesOnly ? writeCsvFile(*path, changed)
                              : writeCsvFile(*path, m_document.table().Records());
    }
    if (failure)
        tell(parent, *failure, MessageIcon::Critical);
}

void CsvCommands::importFile(QWidget *parent)
{
    // m_preview is a QPointer, so it turns null by itself once the dialog is deleted; until then a
    // second import is refused.
    if (!available() || m_preview)
        return;
    const std::optional<QString> path =
        FileChooserSeam::current().chooseFileToOpen(parent, csvRequest(TableTexts::ImportTitle, m_document, false));
    if (!path)
        return;
    CsvImport read;
    {
        const BusyPointer busy;
        read = readCsvImport(*path, m_document.table().Records());
    }
    if (read.error) {
        tell(parent, *read.error, MessageIcon::Critical);
        return;
    }
    if (read.plan.empty()) {
        tell(parent, toQString(TableTexts::ImportChangesNothing) + QLatin1Char('\n') + QDir::toNativeSeparators(*path),
             MessageIcon::Information);
        return;
    }
    // The plan matches the records just read, so the flag starts afresh here; a later change sets
    // it again.
    m_planStale = false;
    m_preview = new ImportPreviewDialog(parent, QFileInfo(*path).fileName(), std::move(read.plan),
                                        m_document.table().Records());
    // Nothing else may change the table while the preview is on show.
    m_preview->setWindowModality(Qt::ApplicationModal);
    connect(m_preview, &QDialog::accepted, this, &CsvCommands::applyPreview);
    m_preview->show();
}

void CsvCommands::applyPreview()
{
    if (!m_preview)
        return;
    // A stale plan is refused whole, and the table stays as it is.
    if (m_planStale) {
        tell(m_preview->parentWidget(), toQString(TableTexts::TableChangedMeanwhile), MessageIcon::Warning);
        return;
    }
    const BusyPointer busy;
    m_document.applyPlan(m_preview->takePlan());
}

} // namespace quillmoor
