/*
 * Replays a step known only by its resulting record count and written rows. The first redo saves
 * what it is about to overwrite or cut off, and undo rebuilds the table from that.
 */
#include "RestoredStepCommand.h"

#include "RelinkDocument.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillmoor {

RestoredStepCommand::RestoredStepCommand(RelinkDocument &document, std::uint32_t countAfter,
                                         std::vector<std::pair<std::uint32_t, RelinkRecord>> rows)
    : m_document(document), m_countAfter(countAfter), m_rows(std::move(rows))
{
    setText(QCoreApplication::translate("Quillmoor", "Restored step"));
}

void RestoredStepCommand::redo()
{
    const std::vector<RelinkRecord> &records = m_document.table().Records();
    const auto count = std::int32_t(records.size());
    const auto after = std::int32_t(m_countAfter);
    // Captured once: an undo brings back the same table, so a later redo would find the same
    // records.
    if (!m_captured) {
        m_captured = true;
        for (const auto &[row, record] : m_rows) {
            if (std::int32_t(row) < std::min(count, after))
                m_before.emplace_back(std::int32_t(row), records[row]);
        }
        if (after < count)
            m_dropped.assign(records.begin() + after, records.end());
    }
    if (after < count)
        m_document.dropLastRecords(count - after);
    std::vector<std::pair<std::int32_t, RelinkRecord>> changed;
    std::vector<RelinkRecord> added;
    // With 3 records and a count of 5 after, row 1 is overwritten while rows 3 and 4 are appended
    // in the order of m_rows; their numbers are not used to place them.
    for (const auto &[row, record] : m_rows) {
        if (std::int32_t(row) < std::min(count, after))
            changed.emplace_back(std::int32_t(row), record);
        else
            added.push_back(record);
    }
    m_added = std::int32_t(added.size());
    m_document.putRecords(changed);
    m_document.appendRecords(added);
}

void RestoredStepCommand::undo()
{
    m_document.dropLastRecords(m_added);
    m_document.putRecords(m_before);
    m_document.appendRecords(m_dropped);
}

} // namespace quillmoor
