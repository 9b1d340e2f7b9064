/*
 * Applies an import's field changes and appended records to the document, and takes them back in
 * the reverse order.
 */
#include "RecordsImportCommand.h"

#include "RelinkDocument.h"

#include <QCoreApplication>

namespace quillmoor {

RecordsImportCommand::RecordsImportCommand(RelinkDocument &document, std::vector<FieldStep> fields,
                                           std::size_t changedRecords, std::vector<RelinkRecord> added)
    : m_document(document),
      m_fields(std::move(fields)),
      m_added(std::move(added))
{
    // The plural form follows the added count through %n; the changed count is filled in
    // afterwards as %1.
    setText(QCoreApplication::translate("Quillmoor", "Import of %1 changed and %n added records", nullptr,
                                        int(m_added.size()))
                .arg(changedRecords));
}

void RecordsImportCommand::undo()
{
    // The count is enough here, since m_added keeps the records for the next redo.
    m_document.dropLastRecords(std::int32_t(m_added.size()));
    m_document.putFields(m_fields, false);
}

void RecordsImportCommand::redo()
{
    m_document.putFields(m_fields, true);
    m_document.appendRecords(m_added);
}

} // namespace quillmoor
