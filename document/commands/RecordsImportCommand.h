#pragma once

#include "FieldStep.h"
#include "RelinkFormat.h"

#include <QUndoCommand>

#include <cstddef>
#include <vector>

namespace quillmoor {

class RelinkDocument;

// A CSV import or a paste as one step: fields of records changed in place
// (each one's value before and after, ordered by row) and records added at
// the end.
class RecordsImportCommand final : public QUndoCommand
{
public:
    // `changedRecords`: how many rows `fields` reach, for the step's name.
    RecordsImportCommand(RelinkDocument &document, std::vector<FieldStep> fields, std::size_t changedRecords,
                         std::vector<RelinkRecord> added);

    void undo() override;
    void redo() override;

private:
    RelinkDocument &m_document;
    std::vector<FieldStep> m_fields;
    std::vector<RelinkRecord> m_added;
};

} // namespace quillmoor
