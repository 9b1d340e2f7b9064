#pragma once

#include "RelinkFormat.h"

#include <QUndoCommand>

namespace quillmoor {

class RelinkDocument;

// One edit of a record's values, as the value boxes make it. Edits of one
// typing run (the same record, the same run number) merge into one step,
// except those of RelinkDocument::OwnStep.
class RecordEditCommand final : public QUndoCommand
{
public:
    RecordEditCommand(RelinkDocument &document, int row, const RelinkRecord &before,
                      const RelinkRecord &after, int typingRun);

    void undo() override;
    void redo() override;
    // An edit made as a step of its own never merges.
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    static constexpr int CommandId = 1;

private:
    RelinkDocument &m_document;
    int m_row = 0;
    RelinkRecord m_before;
    RelinkRecord m_after;
    int m_typingRun = 0;
};

} // namespace quillmoor
