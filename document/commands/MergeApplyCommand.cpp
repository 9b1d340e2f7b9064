/*
 * Turns two tables into a reversible step: the constructor keeps just the positions that differ
 * plus the tail of the longer table, and undo and redo put those back through the document.
 */
#include "MergeApplyCommand.h"

#include "MergeInputTexts.h"
#include "PluralText.h"
#include "RelinkDocument.h"

#include <algorithm>

namespace quillmoor {

MergeApplyCommand::MergeApplyCommand(RelinkDocument &document, const std::vector<RelinkRecord> &before,
                                     const std::vector<RelinkRecord> &after, int mods)
    : m_document(document), m_grows(after.size() > before.size())
{
    setText(pluralText(MergeInputTexts::MergeStep, mods));
    // Before A, B, C and after A, C share two positions: row 1 is kept as B and as C, and the tail
    // is the old C.
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t row = 0; row < common; ++row) {
        if (before[row] != after[row]) {
            m_before.emplace_back(std::int32_t(row), before[row]);
            m_after.emplace_back(std::int32_t(row), after[row]);
        }
    }
    const std::vector<RelinkRecord> &longer = m_grows ? after : before;
    m_tail.assign(longer.begin() + std::ptrdiff_t(common), longer.end());
}

void MergeApplyCommand::undo()
{
    // Reverses redo's length change; with equal lengths the tail is empty.
    if (m_grows)
        m_document.dropLastRecords(std::int32_t(m_tail.size()));
    else
        m_document.appendRecords(m_tail);
    m_document.putRecords(m_before);
}

void MergeApplyCommand::redo()
{
    m_document.putRecords(m_after);
    if (m_grows)
        m_document.appendRecords(m_tail);
    else
        m_document.dropLastRecords(std::int32_t(m_tail.size()));
}

} // namespace quillmoor
