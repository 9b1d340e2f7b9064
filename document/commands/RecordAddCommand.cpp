/*
 * Appends a record for the ID on redo and drops the table's last one on undo, so later appends
 * must be undone first.
 */
#include "RecordAddCommand.h"

#include "RelinkDocument.h"

#include <QCoreApplication>

namespace quillmoor {

RecordAddCommand::RecordAddCommand(RelinkDocument &document, std::int16_t id)
    : m_document(document), m_id(id)
{
    setText(QCoreApplication::translate("Quillmoor", "Add of ID %1").arg(id));
}

void RecordAddCommand::undo()
{
    m_document.dropLastRecord();
}

void RecordAddCommand::redo()
{
    m_document.appendRecord(m_id);
}

} // namespace quillmoor
