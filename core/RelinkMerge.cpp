/*
 * Pairs up the records of a base table and several mod tables, decides each touched record cell by
 * cell, and builds the merged table from those decisions. mergeTables moves the tables into the
 * result, where Merger::run matches records by ID and occurrence and addRow classifies each
 * touched one. Conflicts then stay open until settleConflicts or chooseSide gives their cells a
 * side, and mergedRecords returns records only once conflictsLeft is zero. The later steps rely on
 * two things run sets up: rows come in ascending base position with the added ones last, and
 * sidePositions holds one block of tables.size() entries per row.
 */
#include "RelinkMerge.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace quillmoor {

namespace {

constexpr std::size_t IdSlots = 65536;

// The unsigned cast maps negative IDs to the upper half, so -1 gives 65535 and every ID lands
// below IdSlots.
std::size_t slotOf(std::int16_t id)
{
    return static_cast<std::uint16_t>(id);
}

bool sameRecord(const RelinkRecord &a, const RelinkRecord &b)
{
    // A record has no padding (RelinkFormat.h): its bytes are its fields.
    return std::memcmp(&a, &b, sizeof(RelinkRecord)) == 0;
}

bool sameTable(const std::vector<RelinkRecord> &a, const std::vector<RelinkRecord> &b)
{
    // An empty vector's data() may be null, which memcmp must not be given even for zero bytes, so
    // the empty case is answered first.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(RelinkRecord)) == 0);
}

// The base's positions grouped by ID, each group in table order, so that
// the k-th record of an ID is found at once.
class IdIndex
{
public:
    // A counting sort by ID. IDs 5, 3, 5 give m_positions {1, 0, 2}: slot 3 owns the entry at 0,
    // slot 5 those at 1 and 2.
    explicit IdIndex(std::span<const RelinkRecord> records)
        : m_start(IdSlots + 1, 0), m_positions(records.size())
    {
        // Counted one slot up, so that after the running sum m_start[slot] is the number of
        // records in lower slots, which is where the slot's group begins.
        for (const RelinkRecord &record : records)
            ++m_start[slotOf(record.ID) + 1];
        for (std::size_t slot = 0; slot < IdSlots; ++slot)
            m_start[slot + 1] += m_start[slot];
        // Write cursors are a copy because m_start must keep the group starts for count() and
        // at(). Walking the positions upwards keeps each group in table order.
        std::vector<std::uint32_t> next(m_start.begin(), m_start.end() - 1);
        for (std::size_t position = 0; position < records.size(); ++position)
            m_positions[next[slotOf(records[position].ID)]++] = static_cast<std::uint32_t>(position);
    }

    std::uint32_t count(std::size_t slot) const { return m_start[slot + 1] - m_start[slot]; }
    // Needs k < count(slot); a larger k would read into the next ID's group.
    std::uint32_t at(std::size_t slot, std::uint32_t k) const { return m_positions[m_start[slot] + k]; }

private:
    std::vector<std::uint32_t> m_start;
    std::vector<std::uint32_t> m_positions;
};

// How the mods that have a record treat one field, against the base's value
// (none for an added record).
MergeCell classifyField(const MergeField &field, const RelinkRecord *base,
                        std::span<const std::pair<Side, const RelinkRecord *>> changed)
{
    Side first = NoSide;
    std::int32_t firstValue = 0;
    std::size_t changers = 0;
    bool differ = false;
    // `changed` comes in side order, so `first` ends up as the earliest mod that changed the
    // field.
    for (const auto &[side, record] : changed) {
        const std::int32_t value = field.get(*record);
        // The mod changed some other field of the record, so it has no say in this one.
        if (base && value == field.get(*base))
            continue;
        if (first == NoSide) {
            first = side;
            firstValue = value;
        } else if (value != firstValue) {
            // Comparing with the first value is enough: values that all equal it also equal each
            // other.
            differ = true;
        }
        ++changers;
    }
    if (first == NoSide)
        return {MergeKind::Base, Settling::Merge, BaseSide};
    if (differ)
        return {MergeKind::Conflict, Settling::Merge, NoSide};
    if (!base)
        return {MergeKind::Added, Settling::Merge, first};
    // With a base value of 10, mods holding 10, 12, 12 give Agreeing with the second mod's side
    // taken; 10, 12, 13 would have returned Conflict above.
    return {changers == 1 ? MergeKind::OneMod : MergeKind::Agreeing, Settling::Merge, first};
}

// Holds the working state of one merge. The result's tables must all be in place before
// construction, as m_stride is taken from their number, and run() is meant for a single call
// because it appends to the result.
class Merger
{
public:
    explicit Merger(MergeResult &result) : m_result(result), m_stride(result.tables.size()) {}

    void run()
    {
        const std::vector<RelinkRecord> &base = m_result.tables[0];
        const IdIndex index(base);
        const std::size_t mods = m_stride - 1;

        // Per mod, the position of its match of each base record, or -1;
        // and whether every mod keeps each base record as it is.
        std::vector<std::vector<std::int32_t>> matched(mods);
        // Starts at 1 and is ANDed with each mod's `kept`, so one mod that changes or drops a
        // record is enough to give it a row. Without mods no base record gets one.
        std::vector<std::uint8_t> untouched(base.size(), 1);
        std::vector<std::uint8_t> kept(base.size());
        std::vector<std::uint32_t> seen(IdSlots);
        for (std::size_t mod = 0; mod < mods; ++mod) {
            const std::vector<RelinkRecord> &table = m_result.tables[modSide(mod)];
            if (sameTable(table, base))
                m_result.unchangingMods.push_back(mod);
            matched[mod].assign(base.size(), -1);
            // Occurrences are numbered per mod, so the counters restart for each table. `kept`
            // restarts at 0 so that a base record the mod never matches counts as touched.
            std::fill(seen.begin(), seen.end(), 0);
            std::fill(kept.begin(), kept.end(), 0);
            for (std::size_t position = 0; position < table.size(); ++position) {
                const std::size_t slot = slotOf(table[position].ID);
                const std::uint32_t k = seen[slot]++;
                if (k < index.count(slot)) {
                    const std::uint32_t at = index.at(slot, k);
                    matched[mod][at] = static_cast<std::int32_t>(position);
                    kept[at] = sameRecord(table[position], base[at]) ? 1 : 0;
                } else {
                    // If the base holds ID 7 once and the mod twice, the second one has k = 1 and
                    // becomes added record 0 of that ID.
                    addedSide(slot, k - index.count(slot), mod) = static_cast<std::int32_t>(position);
                }
            }
            for (std::size_t position = 0; position < base.size(); ++position)
                untouched[position] &= kept[position];
        }

        // Room for every row at once: a row holds a cell for each field.
        std::size_t rows = m_addedIds.size();
        for (const std::uint8_t same : untouched)
            rows += same ? 0 : 1;
        m_result.rows.reserve(rows);
        m_result.sidePositions.reserve(rows * m_stride);

        std::vector<std::int32_t> sides(m_stride);
        // Ascending order matters here: mergedRecords walks the rows and the base side by side.
        for (std::size_t position = 0; position < base.size(); ++position) {
            if (untouched[position])
                continue;
            sides[BaseSide] = static_cast<std::int32_t>(position);
            for (std::size_t mod = 0; mod < mods; ++mod)
                sides[modSide(mod)] = matched[mod][position];
            addRow(position, base[position].ID, sides);
        }
        for (std::size_t added = 0; added < m_addedIds.size(); ++added) {
            addRow(std::nullopt, m_addedIds[added],
                   std::span(m_addedSides).subspan(added * m_stride, m_stride));
        }
    }

private:
    // Finds or creates the block of side positions for the added record number `beyond` of an ID.
    // The reference holds only until the next call, since a resize may move the storage.
    std::int32_t &addedSide(std::size_t slot, std::uint32_t beyond, std::size_t mod)
    {
        // The slot fills the low 16 bits and `beyond` the bits above, so no two pairs share a key:
        // beyond 1 with slot 7 gives 65543.
        const std::uint64_t key = (std::uint64_t(beyond) << 16) | slot;
        const auto [found, isNew] = m_addedByKey.try_emplace(key, m_addedIds.size());
        if (isNew) {
            m_addedIds.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(slot)));
            // The new block is all -1, which leaves the base and each mod that does not add the
            // record without one.
            m_addedSides.resize(m_addedSides.size() + m_stride, -1);
        }
        return m_addedSides[found->second * m_stride + modSide(mod)];
    }

    // Appends one row with its block of positions and its conflicts, the record's own conflict
    // before those of its fields.
    void addRow(std::optional<std::size_t> basePosition, std::int16_t id, std::span<const std::int32_t> sides)
    {
        const std::size_t rowIndex = m_result.rows.size();
        m_result.sidePositions.insert(m_result.sidePositions.end(), sides.begin(), sides.end());
        MergeRow &row = m_result.rows.emplace_back();
        row.basePosition = basePosition;
        row.id = id;

        const RelinkRecord *base = basePosition ? &m_result.tables[BaseSide][*basePosition] : nullptr;
        m_changed.clear();
        Side firstDropper = NoSide;
        Side firstAdder = NoSide;
        // MaxMods keeps this loop finite: 65534 mods make m_stride 65535, the largest value a Side
        // can hold. One mod more and `side` would wrap to 0 before reaching the end.
        for (Side side = modSide(0); side < m_stride; ++side) {
            if (sides[side] < 0) {
                firstDropper = firstDropper == NoSide ? side : firstDropper;
                continue;
            }
            const RelinkRecord &record = m_result.tables[side][std::size_t(sides[side])];
            firstAdder = firstAdder == NoSide ? side : firstAdder;
            // Records equal to the base are left out, as they could not change any field. An added
            // record has no base, so each adder's copy goes in.
            if (!base || !sameRecord(record, *base))
                m_changed.emplace_back(side, &record);
        }

        // Some mod has an added record by construction, so firstAdder is set here. For a base
        // record, a drop alone is Dropped, but a drop beside a changed copy is a conflict.
        if (!base)
            row.presence = {MergeKind::Added, Settling::Merge, firstAdder};
        else if (firstDropper == NoSide)
            row.presence = {MergeKind::Base, Settling::Merge, BaseSide};
        else if (m_changed.empty())
            row.presence = {MergeKind::Dropped, Settling::Merge, firstDropper};
        else
            row.presence = {MergeKind::Conflict, Settling::Merge, NoSide};
        if (row.presence.kind == MergeKind::Conflict)
            m_result.conflicts.push_back({rowIndex, std::nullopt});

        // Fields are classified even when the presence is a conflict, so their values are ready if
        // the record is later kept. When nobody changed the record, they all come out as Base.
        for (std::size_t field = 0; field < MergeFieldCount; ++field) {
            row.fields[field] = classifyField(MergeFields[field], base, m_changed);
            if (row.fields[field].kind == MergeKind::Conflict)
                m_result.conflicts.push_back({rowIndex, field});
        }
    }

    MergeResult &m_result;
    const std::size_t m_stride;
    std::vector<std::pair<Side, const RelinkRecord *>> m_changed;
    // Gives the number of an added record, which indexes m_addedIds directly and m_addedSides in
    // blocks of m_stride.
    std::unordered_map<std::uint64_t, std::size_t> m_addedByKey;
    std::vector<std::int16_t> m_addedIds;
    std::vector<std::int32_t> m_addedSides;
};

MergeCell &cellOf(MergeResult &result, std::size_t row, std::optional<std::size_t> field)
{
    MergeRow &entry = result.rows[row];
    return field ? entry.fields[*field] : entry.presence;
}

// Whether a row ends without its record, its presence being settled.
bool endsDropped(const MergeResult &result, std::size_t row)
{
    // The record goes when the side taken has none, such as BaseSide chosen for an added record.
    const MergeCell &presence = result.rows[row].presence;
    return !presence.unsettled() && !result.sideRecord(row, presence.taken);
}

} // namespace

const RelinkRecord *MergeResult::sideRecord(std::size_t row, Side side) const
{
    // `side` must be a real side; NoSide would index beyond the row's block.
    const std::int32_t position = sidePositions[row * tables.size() + side];
    return position < 0 ? nullptr : &tables[side][std::size_t(position)];
}

const MergeCell &MergeResult::cell(std::size_t row, std::optional<std::size_t> field) const
{
    const MergeRow &entry = rows[row];
    return field ? entry.fields[*field] : entry.presence;
}

std::size_t MergeResult::conflictsLeft() const
{
    // A field of a record that goes needs no value.
    return std::size_t(std::count_if(conflicts.begin(), conflicts.end(), [&](const MergeConflict &conflict) {
        // Conflicts stay in the list once settled, so the cell itself is asked. While a presence
        // is unsettled its field conflicts still count, and they count again if a dropped record
        // is chosen back.
        return cell(conflict.row, conflict.field).unsettled() && !(conflict.field && endsDropped(*this, conflict.row));
    }));
}

MergeResult mergeTables(std::vector<RelinkRecord> base, std::vector<std::vector<RelinkRecord>> mods)
{
    MergeResult result;
    result.tables.reserve(mods.size() + 1);
    result.tables.push_back(std::move(base));
    for (std::vector<RelinkRecord> &mod : mods)
        result.tables.push_back(std::move(mod));
    Merger(result).run();
    return result;
}

std::vector<std::size_t> modsTakingPart(const MergeResult &result, std::size_t row, std::optional<std::size_t> field)
{
    // Worked out anew from the records rather than from the cells, so a settled or chosen cell
    // gives the same answer.
    const RelinkRecord *base = result.sideRecord(row, BaseSide);
    std::vector<std::size_t> mods;
    for (std::size_t mod = 0; mod < result.modCount(); ++mod) {
        const RelinkRecord *record = result.sideRecord(row, modSide(mod));
        bool takesPart = false;
        if (!field)
            takesPart = base ? !record || !sameRecord(*record, *base) : record != nullptr;
        else if (record)
            takesPart = !base || MergeFields[*field].get(*record) != MergeFields[*field].get(*base);
        if (takesPart)
            mods.push_back(mod);
    }
    return mods;
}

void settleConflicts(MergeResult &result, std::span<const std::size_t> preferred, bool laterWins)
{
    // Settled cells are passed over, so earlier choices stand and a second call with another rule
    // handles only what is left.
    for (const MergeConflict &conflict : result.conflicts) {
        MergeCell &cell = cellOf(result, conflict.row, conflict.field);
        if (!cell.unsettled())
            continue;
        const std::vector<std::size_t> mods = modsTakingPart(result, conflict.row, conflict.field);
        // Searches in the order of `preferred`, not of the mods: preferred {2, 0} with mods 0, 1
        // and 2 taking part picks 2.
        const auto first = std::find_first_of(preferred.begin(), preferred.end(), mods.begin(), mods.end());
        if (first != preferred.end())
            cell = {MergeKind::Conflict, Settling::Preferred, modSide(*first)};
        else if (laterWins && !mods.empty())
            cell = {MergeKind::Conflict, Settling::LaterMod, modSide(mods.back())};
    }
}

bool chooseSide(MergeResult &result, std::size_t row, std::optional<std::size_t> field, Side side)
{
    // The range test comes first because sideRecord indexes with `side`; it also turns away
    // NoSide.
    if (side >= result.tables.size() || (field && !result.sideRecord(row, side)))
        return false;
    MergeCell &cell = cellOf(result, row, field);
    cell.taken = side;
    cell.settling = Settling::Chosen;
    return true;
}

std::optional<std::int32_t> takenValue(const MergeResult &result, std::size_t row, std::size_t field)
{
    const MergeCell &cell = result.rows[row].fields[field];
    if (cell.unsettled())
        return std::nullopt;
    // A settled field's side has the record: the merge and the rules take a mod that changed or
    // added it, and chooseSide refuses a side without it.
    return MergeFields[field].get(*result.sideRecord(row, cell.taken));
}

std::optional<RelinkRecord> mergedRecord(const MergeResult &result, std::size_t row)
{
    if (endsDropped(result, row))
        return std::nullopt;
    const RelinkRecord *base = result.sideRecord(row, BaseSide);
    RelinkRecord record = base ? *base : RelinkRecord{.ID = result.rows[row].id};
    const MergeRow &entry = result.rows[row];
    for (std::size_t field = 0; field < MergeFieldCount; ++field) {
        const Side side = entry.fields[field].taken;
        // The record already starts from the base's values, so fields taking BaseSide need no
        // copy.
        if (side != BaseSide)
            MergeFields[field].set(record, MergeFields[field].get(*result.sideRecord(row, side)));
    }
    return record;
}

bool changesBaseRecord(const MergeResult &result, std::size_t row)
{
    const RelinkRecord *base = result.sideRecord(row, BaseSide);
    if (!base || endsDropped(result, row))
        return false;
    const MergeRow &entry = result.rows[row];
    for (std::size_t field = 0; field < MergeFieldCount; ++field) {
        const MergeCell &cell = entry.fields[field];
        if (cell.taken == BaseSide)
            continue;
        // The merge and its rules take only a side that changed the field.
        if (cell.settling != Settling::Chosen)
            return true;
        // A chosen side may hold the base's value, for instance a mod that changed only another
        // field, so the values are compared.
        if (MergeFields[field].get(*result.sideRecord(row, cell.taken)) != MergeFields[field].get(*base))
            return true;
    }
    return false;
}

std::vector<RelinkRecord> mergedRecords(const MergeResult &result)
{
    if (result.conflictsLeft() > 0)
        return {};
    const std::vector<RelinkRecord> &base = result.tables[BaseSide];
    std::vector<RelinkRecord> records;
    records.reserve(base.size());
    std::size_t row = 0;
    for (std::size_t position = 0; position < base.size(); ++position) {
        // `row` only moves forward. At the first added row basePosition is empty and equals no
        // position, so the rest of the base is copied unchanged.
        if (row < result.rows.size() && result.rows[row].basePosition == position) {
            if (const auto record = mergedRecord(result, row))
                records.push_back(*record);
            ++row;
        } else {
            records.push_back(base[position]);
        }
    }
    // What remains are the added records; one whose presence was chosen from a side without it is
    // left out.
    for (; row < result.rows.size(); ++row) {
        if (const auto record = mergedRecord(result, row))
            records.push_back(*record);
    }
    return records;
}

} // namespace quillmoor
