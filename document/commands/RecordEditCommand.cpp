#include "RecordEditCommand.h"

#include "RelinkDocument.h"

#include <QCoreApplication>

namespace quillmoor {

RecordEditCommand::RecordEditCommand(RelinkDocument &document, int row,
                                     const RelinkRecord &before, const RelinkRecord &after,
                                     int typingRun)
    : m_document(document), m_row(row), m_before(before), m_after(after), m_typingRun(typingRun)
{
    setText(QCoreApplication::translate("Quillmoor", "Edit of record %1").arg(row + 1));
}

int RecordEditCommand::id() const
{
    return m_typingRun == RelinkDocument::OwnStep ? -1 : CommandId;
}

void RecordEditCommand::undo()
{
    m_document.putRecord(m_row, m_before);
}

void RecordEditCommand::redo()
{
    // Forward through the edit rule, so ThreeValue follows FirstValue.
    m_document.changeValues(m_row, m_after);
}

bool RecordEditCommand::mergeWith(const QUndoCommand *other)
{
    const auto *edit = static_cast<const RecordEditCommand *>(other);
    if (edit->m_row != m_row || edit->m_typingRun != m_typingRun)
        return false;
    m_after = edit->m_after;
    // A run that ends where it began changes nothing: no step is left.
    if (m_after == m_before)
        setObsolete(true);
    return true;
}

} // namespace quillmoor
