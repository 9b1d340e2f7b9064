#pragma once

#include "RelinkFormat.h"

#include <QUndoCommand>

#include <cstdint>
#include <utility>
#include <vector>

namespace quillmoor {

class RelinkDocument;

// A merge's result put in place of the table, as one step. A dropped record
// moves every later one up a place, so the step holds the records of each
// position that differs, before and after, and the tail that the table
// gains or loses at its end.
class MergeApplyCommand final : public QUndoCommand
{
public:
    using Placed = std::vector<std::pair<std::int32_t, RelinkRecord>>;

    // `before`: the table as it is; `after`: the merged table, of at least
    // one record. `mods`: how many mods were merged, for the step's name.
    MergeApplyCommand(RelinkDocument &document, const std::vector<RelinkRecord> &before,
                      const std::vector<RelinkRecord> &after, int mods);

    void undo() override;
    void redo() override;

private:
    RelinkDocument &m_document;
    Placed m_before;
    Placed m_after;
    // The records beyond the shorter table's end: the merged table's when
    // it is longer, the old table's when it is shorter.
    std::vector<RelinkRecord> m_tail;
    bool m_grows = false;
};

} // namespace quillmoor
