/*
 * Keeps the open table, its undo stack and two baselines, the records as opened and as last saved,
 * in step with each other. A request such as editValues() or applyPlan() checks its input and
 * pushes a command; the push runs the command, which comes back through putRecord(), putFields(),
 * appendRecords() or their siblings. Those change the table, note the record's earlier self
 * against the baselines and announce the range. Baselines hold just the rows touched since, and
 * the table supplies the rest, so a row has to be noted whenever it is written. The modified flag
 * follows from the count of differing rows and the table's length.
 */
#include "RelinkDocument.h"

#include "DocumentTexts.h"
#include "MergeApplyCommand.h"
#include "PatchPlan.h"
#include "RecordAddCommand.h"
#include "RecordEditCommand.h"
#include "RecordsImportCommand.h"

#include <algorithm>

namespace quillmoor {

RelinkDocument::RelinkDocument(const QString &appDir, QObject *parent)
    : QObject(parent), m_store(appDir)
{
    connect(&m_store, &RelinkFileStore::toolRunning, this, &RelinkDocument::toolRunning);
}

RelinkDocument::~RelinkDocument() = default;

RelinkDocument::Result RelinkDocument::open(const QString &P, const QString &T)
{
    m_sourcePath = P;
    m_fileName = T;
    m_state = FileState::Failed;
    // The steps hold row numbers and values of the table being replaced, so they go before it
    // does. Clearing the stack undoes nothing.
    m_undo.clear();
    m_openedFile = FileIdentity::of(P);
    m_openedCount = 0;
    // Until the first save the saved baseline lives in m_openedRecords, which is emptied next.
    // Moving it out first keeps savedRecord() right for listeners to the announcement below, and
    // after a failed load.
    unshareSaved();
    m_openedRecords.clear();
    announce(RecordsChange::Kind::Reset, false);
    Result result = m_store.load(P, T, m_table);
    if (result.ok) {
        m_state = FileState::Loaded;
        m_openedCount = m_table.Count();
        markSaved();
        // Set after markSaved(), which turns the flag off. From here one store serves both
        // baselines.
        m_savedIsOpened = true;
    }
    announce(RecordsChange::Kind::Reset, true);
    return result;
}

void RelinkDocument::openRecords(std::vector<RelinkRecord> records, const QString &name)
{
    m_sourcePath.clear();
    m_fileName = name;
    m_state = FileState::Failed;
    m_undo.clear();
    m_openedFile = {};
    m_openedCount = 0;
    unshareSaved();
    m_openedRecords.clear();
    announce(RecordsChange::Kind::Reset, false);
    m_table.setRecords(std::move(records));
    // An empty list leaves the state at Failed, so saves, adds, plans and merges are refused.
    if (m_table.Count() > 0) {
        m_state = FileState::Loaded;
        m_openedCount = m_table.Count();
        markSaved();
        m_savedIsOpened = true;
    }
    announce(RecordsChange::Kind::Reset, true);
}

RelinkDocument::Result RelinkDocument::save(const Confirm &confirm)
{
    // After a failed Open the table may still hold the records of the file
    // opened before, or none: nothing of it may go over the file just chosen.
    if (m_state != FileState::Loaded)
        return {false, toQString(DocumentTexts::SaveError)};
    Result saved = m_store.save(m_table, m_sourcePath, m_fileName, m_openedFile, confirm);
    if (saved.ok)
        markSaved();
    return saved;
}

bool RelinkDocument::editValues(std::int32_t row, std::int16_t Pole, std::int16_t FirstValue,
                                std::int16_t TwoValue, int typingRun)
{
    if (row < 0 || row >= m_table.Count())
        return false;
    // A copy, not a reference, as the push below changes the table's record.
    const RelinkRecord before = m_table.Records()[std::size_t(row)];
    RelinkRecord after = before;
    editValuesOf(after, Pole, FirstValue, TwoValue);
    // push() runs the command's redo at once, so the table holds the new values on return. An edit
    // without effect still returns true, as the row exists.
    if (after != before)
        m_undo.push(new RecordEditCommand(*this, row, before, after, typingRun));
    return true;
}

std::int16_t RelinkDocument::addRecord(std::u16string_view typed)
{
    // After a failed Open the ID list no longer matches the table's records.
    if (m_state != FileState::Loaded)
        return 0;
    const std::optional<std::int16_t> id = typedNewId(typed);
    if (!id || !m_table.canAppend(*id))
        return 0;
    m_undo.push(new RecordAddCommand(*this, *id));
    return *id;
}

bool RelinkDocument::applyPlan(PatchPlan plan)
{
    if (m_state != FileState::Loaded || plan.empty())
        return false;
    const std::vector<RelinkRecord> &records = m_table.Records();
    std::vector<FieldStep> fields;
    fields.reserve(plan.changes.size());
    std::size_t changedRecords = 0;
    for (const FieldChange &change : plan.changes) {
        const auto row = static_cast<std::int32_t>(change.position);
        // Counts records rather than fields, by comparing with the step before: rows 3, 3, 7 give
        // 2. Changes of one record must therefore stand together in the plan.
        if (fields.empty() || fields.back().at() != row)
            ++changedRecords;
        // The value undo gives back is the table's own.
        fields.emplace_back(row, change.field, records.at(change.position).*plannedMember(change.field),
                            change.newValue);
    }
    // The plan's changes go before the step is taken, as it can reach
    // every record.
    plan.changes = {};
    m_undo.push(new RecordsImportCommand(*this, std::move(fields), changedRecords, std::move(plan.added)));
    return true;
}

bool RelinkDocument::applyMerge(const std::vector<RelinkRecord> &merged, int mods)
{
    const std::vector<RelinkRecord> &records = m_table.Records();
    if (m_state != FileState::Loaded || merged.empty() || merged == records)
        return false;
    // Records the table gains are appended, which takes no ID below 1.
    const auto gained = merged.begin() + std::ptrdiff_t(std::min(merged.size(), records.size()));
    if (std::any_of(gained, merged.end(), [](const RelinkRecord &record) { return record.ID < 1; }))
        return false;
    m_undo.push(new MergeApplyCommand(*this, records, merged, mods));
    return true;
}

const RelinkRecord &RelinkDocument::savedRecord(std::int32_t row) const
{
    // A changed record, or one taken away, has its saved self kept.
    const RelinkRecord *saved = savedRecords().find(row);
    // With no entry kept, the row is unchanged since the save, so the table's own record is the
    // saved one. The row must be below savedCount().
    return saved ? *saved : m_table.Records().at(std::size_t(row));
}

std::vector<RelinkRecord> RelinkDocument::recordsChangedSinceOpen() const
{
    std::vector<RelinkRecord> changed;
    if (m_state != FileState::Loaded)
        return changed;
    const std::vector<RelinkRecord> &records = m_table.Records();
    // A row of the file that a merge took away is no record now.
    m_openedRecords.forEach([&](std::int32_t row, const RelinkRecord &original) {
        // A kept row may have been changed back, so being kept is not enough and the values are
        // compared.
        if (std::size_t(row) < records.size() && records[std::size_t(row)] != original)
            changed.push_back(records[std::size_t(row)]);
    });
    // When the table is now shorter than it was at opening, min() makes this range empty instead
    // of starting past the end.
    changed.insert(changed.end(), records.begin() + std::min(std::size_t(m_openedCount), records.size()),
                   records.end());
    return changed;
}

void RelinkDocument::putRecords(std::span<const std::pair<std::int32_t, RelinkRecord>> records)
{
    if (records.empty())
        return;
    std::int32_t first = records.front().first;
    std::int32_t last = first;
    for (const auto &[row, record] : records) {
        // Copied before setRecord() overwrites it, since noteChange() needs the old record and
        // reads the new one from the table.
        const RelinkRecord before = m_table.Records().at(std::size_t(row));
        m_table.setRecord(row, record);
        noteChange(row, before);
        first = std::min(first, row);
        last = std::max(last, row);
    }
    // One range spans everything touched: rows 2 and 9 announce 2..9, including rows between that
    // did not change.
    announce(RecordsChange::Kind::Values, true, first, last);
}

void RelinkDocument::putFields(std::span<const FieldStep> fields, bool newValues)
{
    if (fields.empty())
        return;
    std::int32_t first = fields.front().at();
    std::int32_t last = first;
    // Has to run before the loop, which is what fills the stores.
    reserveKept(fields);
    // Rows in rising order, undone too, as the records kept aside take
    // them best.
    for (std::size_t i = 0; i < fields.size();) {
        const std::int32_t row = fields[i].at();
        const RelinkRecord before = m_table.Records().at(std::size_t(row));
        RelinkRecord record = before;
        // Gathers all steps of one row, so the record is written and noted once. This inner loop
        // is also what moves `i` on.
        for (; i < fields.size() && fields[i].at() == row; ++i)
            record.*plannedMember(fields[i].plannedField()) = newValues ? fields[i].newValue : fields[i].oldValue;
        m_table.setRecord(row, record);
        noteChange(row, before);
        first = std::min(first, row);
        last = std::max(last, row);
    }
    announce(RecordsChange::Kind::Values, true, first, last);
}

void RelinkDocument::reserveKept(std::span<const FieldStep> fields)
{
    // A step can reach every record: the records kept aside grow once to
    // what it adds, not by doubling.
    std::size_t opened = 0;
    std::size_t saved = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::int32_t row = fields[i].at();
        if (i > 0 && fields[i - 1].at() == row)
            continue;
        // Counts a row only if noteChange() would add it: inside the baseline and not kept yet.
        // While the baselines share one store, the saved count stays 0.
        opened += row < m_openedCount && !m_openedRecords.find(row);
        saved += !m_savedIsOpened && row < m_savedCount && !m_savedRecords.find(row);
    }
    m_openedRecords.reserve(opened);
    m_savedRecords.reserve(saved);
}

void RelinkDocument::appendRecords(std::span<const RelinkRecord> records)
{
    const std::int32_t first = m_table.Count();
    // The rows that will come, announced before they do.
    const auto taken = std::find_if(records.begin(), records.end(),
                                    [this](const RelinkRecord &record) { return !m_table.canAppend(record.ID); });
    const auto count = std::int32_t(taken - records.begin());
    if (count > 0)
        announce(RecordsChange::Kind::Appended, false, first, first + count - 1);
    for (const RelinkRecord &record : records.first(std::size_t(count))) {
        m_table.appendRecord(record.ID);
        // appendRecord() takes just the ID, so the other fields are written in a second step,
        // before the arrival is compared with the saved row.
        m_table.setRecord(m_table.Count() - 1, record);
        noteArrival(m_table.Count() - 1);
    }
    updateModified();
    if (count > 0)
        announce(RecordsChange::Kind::Appended, true, first, first + count - 1);
}

void RelinkDocument::dropLastRecords(std::int32_t count)
{
    const std::int32_t last = m_table.Count() - 1;
    // The first record never leaves.
    const std::int32_t dropped = std::clamp(count, 0, std::max(last, 0));
    if (dropped > 0)
        announce(RecordsChange::Kind::Removed, false, last - dropped + 1, last);
    for (std::int32_t row = last; row > last - dropped; --row) {
        const RelinkRecord leaving = m_table.Records().back();
        m_table.removeLastRecord();
        noteDeparture(row, leaving);
    }
    // Called once after the loop, so modifiedChanged is raised at most once, and before the
    // closing announcement.
    updateModified();
    if (dropped > 0)
        announce(RecordsChange::Kind::Removed, true, last - dropped + 1, last);
}

void RelinkDocument::putRecord(std::int32_t row, const RelinkRecord &record)
{
    const RelinkRecord before = m_table.Records().at(std::size_t(row));
    m_table.setRecord(row, record);
    noteChange(row, before);
    announce(RecordsChange::Kind::Values, true, row, row);
    emit stepOnRecord(row);
}

void RelinkDocument::changeValues(std::int32_t row, const RelinkRecord &values)
{
    const RelinkRecord before = m_table.Records().at(std::size_t(row));
    m_table.editValues(row, values.Pole, values.FirstValue, values.TwoValue);
    // Compares what the table holds after its own edit, not the values passed in.
    noteChange(row, before);
    announce(RecordsChange::Kind::Values, true, row, row);
    emit stepOnRecord(row);
}

void RelinkDocument::appendRecord(std::int16_t id)
{
    // The ID and every other field 0, as an add makes the record.
    RelinkRecord record;
    record.ID = id;
    const std::int32_t row = m_table.Count();
    appendRecords({&record, 1});
    // A refused ID leaves the count as it was, and then there is no row to show.
    if (m_table.Count() > row)
        emit stepOnRecord(row);
}

void RelinkDocument::dropLastRecord()
{
    dropLastRecords(1);
}

void RelinkDocument::announce(RecordsChange::Kind kind, bool done, int first, int last)
{
    emit changed(RecordsChange{kind, done, first, last});
}

void RelinkDocument::markSaved()
{
    m_savedCount = m_table.Count();
    // The table itself becomes the saved baseline, so nothing needs keeping. The opened records
    // stay, as they still answer for changes since the file was opened.
    m_savedRecords.clear();
    m_savedIsOpened = false;
    m_differing = {};
    m_differingCount = 0;
    updateModified();
}

void RelinkDocument::unshareSaved()
{
    if (!m_savedIsOpened)
        return;
    m_savedRecords = std::move(m_openedRecords);
    // A moved-from container has no promised content, so it is cleared before further use.
    m_openedRecords.clear();
    m_savedIsOpened = false;
}

void RelinkDocument::noteChange(std::int32_t row, const RelinkRecord &before)
{
    // Must run after the table was changed. keep() ignores a row it already holds, so the first
    // record noted stays the baseline through later edits.
    if (row < m_openedCount)
        m_openedRecords.keep(row, before);
    if (row >= m_savedCount)
        return; // an added record differs whatever it holds
    if (!m_savedIsOpened)
        m_savedRecords.keep(row, before);
    // find() cannot return null here: the row was just kept, and while the store is shared both
    // baselines have the same count. If a value goes from 5 to 9 and back to 5, the row stops
    // differing though it stays kept.
    setDiffering(row, m_table.Records()[std::size_t(row)] != *savedRecords().find(row));
    updateModified();
}

void RelinkDocument::noteDeparture(std::int32_t row, const RelinkRecord &record)
{
    // A row outside the table must not count as differing; the shorter length alone marks the
    // table modified.
    setDiffering(row, false);
    // A row of the file that leaves is kept, to compare with whatever
    // comes back at its place (a redo of its add, an undo of a merge).
    if (!m_savedIsOpened) {
        if (row < m_savedCount)
            m_savedRecords.keep(row, record);
        else
            m_savedRecords.erase(row);
    }
    if (row < m_openedCount)
        m_openedRecords.keep(row, record);
    else
        m_openedRecords.erase(row);
}

void RelinkDocument::noteArrival(std::int32_t row)
{
    // Relies on noteDeparture() having kept the row when it left. A row beyond the saved count has
    // no saved self and so differs.
    const RelinkRecord *saved = row < m_savedCount ? savedRecords().find(row) : nullptr;
    setDiffering(row, !saved || *saved != m_table.Records()[std::size_t(row)]);
}

void RelinkDocument::setDiffering(std::int32_t row, bool differs)
{
    const auto at = std::size_t(row);
    if (differs) {
        if (at >= m_differing.size())
            m_differing.resize(at + 1);
        // The count moves only when a flag flips, so it equals the number of flags set even if a
        // row is reported twice. The flags grow on demand: row 40 makes room for 41.
        if (!m_differing[at]) {
            m_differing[at] = true;
            ++m_differingCount;
        }
    } else if (at < m_differing.size() && m_differing[at]) {
        m_differing[at] = false;
        --m_differingCount;
    }
}

void RelinkDocument::updateModified()
{
    // A saved row that was taken away leaves no differing row behind.
    const bool modified = m_differingCount > 0 || m_table.Count() != m_savedCount;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

} // namespace quillmoor
