#pragma once

#include "RelinkRecord.h"

#include <QUndoCommand>

#include <cstdint>
#include <utility>
#include <vector>

namespace quillmoor {

class RelinkDocument;

// A step put back from a journal after a crash: the table's record count
// after it and the rows it wrote. Rows past the count before are added; a
// smaller count takes the last records away. Undone, the table is as it was.
class RestoredStepCommand final : public QUndoCommand
{
public:
    RestoredStepCommand(RelinkDocument &document, std::uint32_t countAfter,
                        std::vector<std::pair<std::uint32_t, RelinkRecord>> rows);

    void redo() override;
    void undo() override;

private:
    RelinkDocument &m_document;
    std::uint32_t m_countAfter = 0;
    std::vector<std::pair<std::uint32_t, RelinkRecord>> m_rows;
    // What the first redo found, for every undo.
    bool m_captured = false;
    std::vector<std::pair<std::int32_t, RelinkRecord>> m_before;
    std::vector<RelinkRecord> m_dropped;
    std::int32_t m_added = 0;
};

} // namespace quillmoor
