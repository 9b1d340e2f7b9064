#pragma once

#include "RelinkFormat.h"

#include <QUndoCommand>

#include <cstdint>
#include <utility>
#include <vector>

namespace quillmoor {

class RelinkDocument;

// A CSV import as one step: records changed in place (each one's values
// before and after) and records added at the end.
class RecordsImportCommand final : public QUndoCommand
{
public:
    using Placed = std::vector<std::pair<std::int32_t, RelinkRecord>>;

    RecordsImportCommand(RelinkDocument &document, Placed before, Placed after,
                         std::vector<RelinkRecord> added);

    void undo() override;
    void redo() override;

private:
    RelinkDocument &m_document;
    Placed m_before;
    Placed m_after;
    std::vector<RelinkRecord> m_added;
};

} // namespace quillmoor
