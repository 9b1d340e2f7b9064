#pragma once

#include <QUndoCommand>

#include <cstdint>

namespace quillmoor {

class RelinkDocument;

// A record appended for a new ID; undone, the record goes again.
class RecordAddCommand final : public QUndoCommand
{
public:
    RecordAddCommand(RelinkDocument &document, std::int16_t id);

    void undo() override;
    void redo() override;

private:
    RelinkDocument &m_document;
    std::int16_t m_id = 0;
};

} // namespace quillmoor
