#include "RecordsImportCommand.h"

#include "RelinkDocument.h"

#include <QCoreApplication>

namespace quillmoor {

RecordsImportCommand::RecordsImportCommand(RelinkDocument &document, Placed before, Placed after,
                                           std::vector<RelinkRecord> added)
    : m_document(document),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_added(std::move(added))
{
    setText(QCoreApplication::translate("Quillmoor", "Import of %1 changed and %n added records", nullptr,
                                        int(m_added.size()))
                .arg(m_after.size()));
}

void RecordsImportCommand::undo()
{
    m_document.dropLastRecords(std::int32_t(m_added.size()));
    m_document.putRecords(m_before);
}

void RecordsImportCommand::redo()
{
    m_document.putRecords(m_after);
    m_document.appendRecords(m_added);
}

} // namespace quillmoor
