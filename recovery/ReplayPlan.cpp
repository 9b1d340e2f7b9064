#include "ReplayPlan.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace quillmoor {

namespace journal {

namespace {

constexpr std::int32_t NoRow = -1;

// How many records of each ID a table holds.
class IdCounts
{
public:
    explicit IdCounts(std::span<const RelinkRecord> records) : m_counts(std::size_t(1) << 16, 0)
    {
        for (const RelinkRecord &record : records)
            add(record.ID);
    }
    std::int32_t operator[](std::int16_t id) const { return m_counts[slot(id)]; }
    void add(std::int16_t id) { ++m_counts[slot(id)]; }
    void take(std::int16_t id) { --m_counts[slot(id)]; }
    void replace(std::int16_t was, std::int16_t now)
    {
        take(was);
        add(now);
    }

private:
    static std::size_t slot(std::int16_t id) { return std::uint16_t(id); }

    std::vector<std::int32_t> m_counts;
};

// `onto` with the fields `after` differs from `before` in taken from `after`.
RelinkRecord withChanges(RelinkRecord onto, const RelinkRecord &before, const RelinkRecord &after)
{
    for (const RecordField &field : RecordFields) {
        if (valueOf(before, field) != valueOf(after, field))
            setValue(onto, field, valueOf(after, field));
    }
    return onto;
}

// For each row of `from`, the row of `onto` with the record of the same ID,
// the n-th of that ID for the n-th; NoRow where `onto` has fewer.
std::vector<std::int32_t> rowsById(std::span<const RelinkRecord> from, std::span<const RelinkRecord> onto)
{
    std::unordered_map<std::int16_t, std::vector<std::int32_t>> rowsOf;
    for (std::size_t row = 0; row < onto.size(); ++row)
        rowsOf[onto[row].ID].push_back(std::int32_t(row));
    std::unordered_map<std::int16_t, std::size_t> seen;
    std::vector<std::int32_t> rows(from.size(), NoRow);
    for (std::size_t row = 0; row < from.size(); ++row) {
        const std::size_t nth = seen[from[row].ID]++;
        const auto found = rowsOf.find(from[row].ID);
        if (found != rowsOf.end() && nth < found->second.size())
            rows[row] = found->second[nth];
    }
    return rows;
}

// Follows the journal's table and the one the steps go onto side by side,
// and which record of the one each record of the other is.
class Planner
{
public:
    Planner(std::span<const RelinkRecord> table, std::span<const RelinkRecord> base)
        : m_journal(base.begin(), base.end()), m_table(table.begin(), table.end()), m_rows(rowsById(base, table)),
          m_journalIds(base), m_tableIds(table)
    {
    }

    void take(const Step &step, std::size_t index, ReplayPlan &plan)
    {
        const std::size_t before = m_journal.size();
        const std::size_t after = step.countAfter;
        const std::size_t kept = std::min(before, after);
        const std::size_t firstMisfit = plan.misfits.size();
        const auto misfit = [&plan, firstMisfit, index](Misfit::Kind kind, std::int16_t id) {
            const Misfit found{kind, id, index};
            if (std::find(plan.misfits.begin() + std::ptrdiff_t(firstMisfit), plan.misfits.end(), found)
                == plan.misfits.end())
                plan.misfits.push_back(found);
        };

        std::vector<Change> changes;
        std::vector<RelinkRecord> added(after > before ? after - before : 0);
        for (const auto &[row, record] : step.rows) {
            if (row >= before) {
                added[row - before] = record;
            } else if (row < kept && m_journal[row] != record) {
                changes.push_back({row, record});
                if (m_rows[row] == NoRow)
                    misfit(Misfit::Kind::RecordGone, m_journal[row].ID);
            }
        }
        const std::size_t dropped = before - kept;
        for (std::size_t row = kept; row < before; ++row) {
            const std::int32_t at = m_rows[row];
            if (at == NoRow)
                misfit(Misfit::Kind::RecordGone, m_journal[row].ID);
            else if (std::size_t(at) != m_table.size() - dropped + (row - kept))
                misfit(Misfit::Kind::NotLast, m_journal[row].ID);
        }
        // An ID the journal's table did not have as often as this one has it
        // was not the user's to add again.
        for (const RelinkRecord &record : added) {
            if (m_tableIds[record.ID] > m_journalIds[record.ID])
                misfit(Misfit::Kind::IdTaken, record.ID);
        }

        const bool fits = plan.misfits.size() == firstMisfit;
        if (fits)
            plan.steps.push_back(onTable(step, changes, dropped, added));
        for (const Change &change : changes) {
            m_journalIds.replace(m_journal[change.row].ID, change.record.ID);
            m_journal[change.row] = change.record;
        }
        for (std::size_t row = kept; row < before; ++row)
            m_journalIds.take(m_journal[row].ID);
        m_journal.resize(kept);
        m_rows.resize(kept);
        const std::size_t firstAdded = fits ? m_table.size() - added.size() : 0;
        for (std::size_t i = 0; i < added.size(); ++i) {
            m_journalIds.add(added[i].ID);
            m_journal.push_back(added[i]);
            m_rows.push_back(fits ? std::int32_t(firstAdded + i) : NoRow);
        }
    }

private:
    // A record of the journal's table a step writes, and what it writes.
    struct Change
    {
        std::uint32_t row;
        const RelinkRecord &record;
    };

    // The step in the other table's rows, carried out on it.
    Step onTable(const Step &step, const std::vector<Change> &changes, std::size_t dropped,
                 const std::vector<RelinkRecord> &added)
    {
        Step onto;
        onto.timeMs = step.timeMs;
        for (const Change &change : changes) {
            const auto at = std::size_t(m_rows[change.row]);
            const RelinkRecord now = withChanges(m_table[at], m_journal[change.row], change.record);
            m_tableIds.replace(m_table[at].ID, now.ID);
            m_table[at] = now;
            onto.rows.emplace_back(std::uint32_t(at), now);
        }
        std::sort(onto.rows.begin(), onto.rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t row = m_table.size() - dropped; row < m_table.size(); ++row)
            m_tableIds.take(m_table[row].ID);
        m_table.resize(m_table.size() - dropped);
        for (const RelinkRecord &record : added) {
            onto.rows.emplace_back(std::uint32_t(m_table.size()), record);
            m_tableIds.add(record.ID);
            m_table.push_back(record);
        }
        onto.countAfter = std::uint32_t(m_table.size());
        return onto;
    }

    std::vector<RelinkRecord> m_journal;
    std::vector<RelinkRecord> m_table;
    // For each row of the journal's table, its row in the other; NoRow for
    // a record the other does not have.
    std::vector<std::int32_t> m_rows;
    IdCounts m_journalIds;
    IdCounts m_tableIds;
};

} // namespace

std::vector<Step> undoSteps(std::span<const Step> steps)
{
    std::vector<Step> undo;
    for (const Step &step : steps) {
        if (undo.empty() || !step.continues) {
            undo.push_back(step);
            undo.back().continues = false;
            continue;
        }
        Step &run = undo.back();
        std::map<std::uint32_t, RelinkRecord> rows(run.rows.begin(), run.rows.end());
        std::erase_if(rows, [&step](const auto &row) { return row.first >= step.countAfter; });
        for (const auto &[row, record] : step.rows)
            rows[row] = record;
        run.timeMs = step.timeMs;
        run.countAfter = step.countAfter;
        run.rows.assign(rows.begin(), rows.end());
    }
    return undo;
}

ReplayPlan planOnto(std::span<const RelinkRecord> table, std::span<const RelinkRecord> base,
                    std::span<const Step> steps)
{
    ReplayPlan plan;
    if (std::equal(table.begin(), table.end(), base.begin(), base.end())) {
        plan.steps.assign(steps.begin(), steps.end());
        return plan;
    }
    Planner planner(table, base);
    const std::vector<Step> undo = undoSteps(steps);
    for (std::size_t index = 0; index < undo.size(); ++index)
        planner.take(undo[index], index, plan);
    return plan;
}

} // namespace journal

} // namespace quillmoor
