#pragma once

#include "MergeFields.h"
#include "RelinkFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace quillmoor {

// Several mods of one relink table merged over a base, three-way, field by
// field through MergeFields.
//
// Records are matched by ID: the k-th record of an ID in a mod is the k-th
// record of that ID in the base, so a table that holds an ID twice merges
// too. A mod's records beyond the base's count of an ID are records it
// adds; mods adding the same ID add the same record. A base record with no
// match in a mod is one the mod drops.
//
// For each record and field: unchanged by every mod, the base's value;
// changed by one mod, or by several to the same value, that value; changed
// to different values, a conflict. An added record takes its adders' values
// field by field, a conflict where they differ. A dropped record is dropped
// unless another mod changed it, which is a conflict of the record itself.
// The merge never settles a conflict: a rule (settleConflicts) or a choice
// (chooseSide) does.

// Whose value a cell takes: BaseSide, or modSide(i) for the i-th mod. Small,
// as every touched record holds one in each of its cells; MaxMods bounds
// the mods of a merge.
using Side = std::uint16_t;
inline constexpr Side BaseSide = 0;
inline constexpr Side NoSide = std::numeric_limits<Side>::max(); // a conflict left unsettled
inline constexpr std::size_t MaxMods = NoSide - 1;
constexpr Side modSide(std::size_t mod) { return static_cast<Side>(mod + 1); }

enum class MergeKind : std::uint8_t {
    Base,     // no mod changed it
    OneMod,   // one mod changed it
    Agreeing, // several mods changed it, all to the same value
    Conflict, // mods changed it to different values, or one dropped what another changed
    Added,    // the record is new, and its adders agree on the value
    Dropped,  // presence only: a mod drops the record and no other changes it
};

enum class Settling : std::uint8_t {
    Merge,     // by the merge rule itself, or not yet for a conflict
    Preferred, // by the preference of a mod over the others
    LaterMod,  // by the order of the mods: the last one wins
    Chosen,    // by a choice of the side
};

struct MergeCell
{
    MergeKind kind = MergeKind::Base;
    Settling settling = Settling::Merge;
    Side taken = BaseSide;

    bool unsettled() const { return taken == NoSide; }
};

// A record some mod touches: one of the base's, or one the mods add.
struct MergeRow
{
    std::optional<std::size_t> basePosition; // none for an added record
    std::int16_t id = 0;
    // Whether the record stays: it does when the side taken has it.
    MergeCell presence;
    std::array<MergeCell, MergeFieldCount> fields;
};

// A cell that is a conflict; `field` indexes MergeFields, none for the
// record's presence.
struct MergeConflict
{
    std::size_t row = 0;
    std::optional<std::size_t> field;

    bool operator==(const MergeConflict &) const = default;
};

struct MergeResult
{
    // The base, then each mod, as merged.
    std::vector<std::vector<RelinkRecord>> tables;
    // The touched base records in table order, then the added records in
    // the order the mods first give them.
    std::vector<MergeRow> rows;
    // Every conflict, settled or not, in the order of the rows.
    std::vector<MergeConflict> conflicts;
    // The mods that hold exactly the base's records.
    std::vector<std::size_t> unchangingMods;

    std::size_t modCount() const { return tables.empty() ? 0 : tables.size() - 1; }
    // The record a side has for a row; null when it has none (the base of
    // an added record, a mod that drops it or does not add it).
    const RelinkRecord *sideRecord(std::size_t row, Side side) const;
    // The cell of a row: a field of MergeFields, or none for its presence.
    const MergeCell &cell(std::size_t row, std::optional<std::size_t> field) const;
    std::size_t conflictsLeft() const;

    // Per row, the record each side has: its position in that side's table,
    // or -1; (modCount() + 1) entries a row.
    std::vector<std::int32_t> sidePositions;
};

// Merges `mods` (at most MaxMods) over `base`; the tables are kept in the
// result.
MergeResult mergeTables(std::vector<RelinkRecord> base, std::vector<std::vector<RelinkRecord>> mods);

// Settles each conflict left: by the first of `preferred` (mod indexes)
// that takes part in it, and else, when `laterWins`, by the last mod that
// takes part. A mod takes part in a field's conflict when it changed or
// added the field, and in a record's when it dropped or changed the record.
void settleConflicts(MergeResult &result, std::span<const std::size_t> preferred, bool laterWins);

// The mods that take part in a cell, in order: for a field, those that
// changed or added it; for the presence, those that dropped or changed the
// record, or added it.
std::vector<std::size_t> modsTakingPart(const MergeResult &result, std::size_t row, std::optional<std::size_t> field);

// Takes `side`'s value for a cell, whatever its kind. A field can take only
// a side that has the record; the presence any side (the record stays when
// the side has it). Returns false, changing nothing, otherwise.
bool chooseSide(MergeResult &result, std::size_t row, std::optional<std::size_t> field, Side side);

// The value a field takes; none while it is an unsettled conflict.
std::optional<std::int32_t> takenValue(const MergeResult &result, std::size_t row, std::size_t field);

// A row's record as merged: the base's (or for an added one, its ID and
// zeros) with each field's value taken; none when the record goes. Only
// for a row with no conflict left.
std::optional<RelinkRecord> mergedRecord(const MergeResult &result, std::size_t row);

// Whether a row's record stays and, as merged, differs from the base's:
// false for an added record. Only for a row with no conflict left. Reads
// the records only for a field whose side was chosen, as any other side a
// field takes has changed it; a summary of a large merge counts its
// changed records without another pass over the tables.
bool changesBaseRecord(const MergeResult &result, std::size_t row);

// The merged table: the base's records in order, each touched one with the
// values taken and the dropped ones left out, then the added ones. Empty
// while a conflict is left.
std::vector<RelinkRecord> mergedRecords(const MergeResult &result);

} // namespace quillmoor
