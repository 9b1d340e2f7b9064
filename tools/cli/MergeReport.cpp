/*
 * Puts a finished merge into words in three forms: a line per conflict, a one-line summary and a
 * CSV of the touched cells. The MergeResult is only read here. The helpers address one cell by its
 * row and a Field, where an empty Field means the record's own presence cell. conflictLines and
 * mergeReportCsv both build on sideValue, takenText and why, so values and reasons read alike in
 * both. Names are looked up by a mod's index, so modNames must run in the order of the result's
 * mods.
 */
#include "MergeReport.h"

#include "RecordText.h"

namespace quillmoor::cli {

namespace {

using Field = std::optional<std::size_t>;

// A row with a base position must also have a base record, as the pointer is followed without a
// test.
std::string rowLabel(const MergeResult &result, std::size_t row)
{
    const MergeRow &entry = result.rows[row];
    if (entry.basePosition)
        return recordLabel(*entry.basePosition, *result.sideRecord(row, BaseSide));
    return "added record (ID " + std::to_string(entry.id) + ")";
}

std::string fieldName(Field field)
{
    return field ? std::string(MergeFields[*field].name) : std::string("record");
}

// An unsettled presence does not count as dropped, so the fields of such a record are still
// reported. Once settled, the record is gone when the side taken has none, which sideRecord tells
// by null.
bool endsDropped(const MergeResult &result, std::size_t row)
{
    const MergeCell &presence = result.rows[row].presence;
    return !presence.unsettled() && !result.sideRecord(row, presence.taken);
}

// A side's value of a cell: a field's number, or what the side does to the
// record; empty when the side has nothing to say.
std::string sideValue(const MergeResult &result, std::size_t row, Field field, Side side)
{
    const RelinkRecord *record = result.sideRecord(row, side);
    const RelinkRecord *base = result.sideRecord(row, BaseSide);
    // A side without the record has no number for its fields; an empty text keeps that apart from
    // a real 0.
    if (field)
        return record ? std::to_string(MergeFields[*field].get(*record)) : std::string();
    if (!base)
        return record ? "added" : "";
    if (!record)
        return "dropped";
    // Whole records are compared, so one differing field is enough for "changed". It shows what
    // stands against a drop when one mod edits a record and another drops it.
    return side != BaseSide && *record != *base ? "changed" : "present";
}

// Empty for an unsettled cell, and for a field of a dropped record, where a number would suggest
// that the field lives on.
std::string takenText(const MergeResult &result, std::size_t row, Field field)
{
    const MergeCell &cell = result.cell(row, field);
    if (cell.unsettled() || (field && endsDropped(result, row)))
        return {};
    if (field)
        return sideValue(result, row, field, cell.taken);
    if (!result.sideRecord(row, cell.taken))
        return "dropped";
    return result.rows[row].basePosition ? "kept" : "added";
}

std::string names(const std::vector<std::size_t> &mods, const std::vector<std::string> &modNames)
{
    std::string text;
    for (const std::size_t mod : mods)
        text += (text.empty() ? "" : ", ") + modNames[mod];
    return text;
}

// Why the cell takes what it takes; for a conflict, what settled it.
std::string why(const MergeResult &result, std::size_t row, Field field, const std::vector<std::string> &modNames)
{
    const MergeCell &cell = result.cell(row, field);
    // This comes before the field's own settling, since whatever was taken for a field of a
    // dropped record has no effect.
    if (field && endsDropped(result, row))
        return "the record is dropped";
    // Mods count as sides from 1, so side 2 is modNames[1]. The base has no entry in modNames and
    // must be ruled out before the subtraction.
    const std::string taker = cell.unsettled() || cell.taken == BaseSide ? std::string("base")
                                                                         : modNames[cell.taken - 1];
    // A cell settled by an option or a choice returns here, before its kind is looked at, which
    // leaves Conflict further down to mean one still open.
    switch (cell.settling) {
    case Settling::Preferred: return "conflict, --prefer " + taker;
    case Settling::LaterMod: return "conflict, --order: " + taker + " is the last";
    case Settling::Chosen: return "chosen: " + taker;
    case Settling::Merge: break;
    }
    const std::string mods = names(modsTakingPart(result, row, field), modNames);
    switch (cell.kind) {
    case MergeKind::Base: return "base";
    case MergeKind::OneMod: return "one mod: " + mods;
    case MergeKind::Agreeing: return "agreeing: " + mods;
    case MergeKind::Added: return "added: " + mods;
    case MergeKind::Dropped: return "dropped: " + mods;
    case MergeKind::Conflict: return "conflict, unsettled";
    }
    return {};
}

// Quotes a cell only when it holds a comma, a quote or a line break, doubling inner quotes: a "b",
// c becomes "a ""b"", c".
std::string csvCell(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string cell = "\"";
    for (const char c : text) {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    return cell + "\"";
}

std::string csvLine(const std::vector<std::string> &cells)
{
    std::string line;
    // Each cell after the first brings its comma even when it is empty, so the columns stay in
    // line.
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? "," : "") + csvCell(cells[i]);
    return line + "\r\n";
}

std::string plural(std::size_t count, const char *one, const char *many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string conflictLines(const MergeResult &result, const std::vector<std::string> &modNames)
{
    std::string text;
    for (const MergeConflict &conflict : result.conflicts) {
        std::string line = rowLabel(result, conflict.row) + ": " + fieldName(conflict.field) + ":";
        std::string values;
        // For the record's own cell the base could only say "present", and an added record has no
        // base, so neither gets a base value.
        if (conflict.field && result.rows[conflict.row].basePosition)
            values = " base " + sideValue(result, conflict.row, conflict.field, BaseSide);
        for (const std::size_t mod : modsTakingPart(result, conflict.row, conflict.field))
            values += (values.empty() ? " " : ", ") + modNames[mod] + " "
                    + sideValue(result, conflict.row, conflict.field, modSide(mod));
        // Empty for a field of a dropped record; the line then goes from the arrow straight to the
        // reason in brackets.
        const std::string taken = takenText(result, conflict.row, conflict.field);
        if (result.cell(conflict.row, conflict.field).unsettled())
            line += values + " -> unsettled\n";
        else
            line += values + " -> " + (taken.empty() ? "" : taken + " ") + "("
                  + why(result, conflict.row, conflict.field, modNames) + ")\n";
        text += line;
    }
    return text;
}

std::string mergeSummary(const MergeResult &result, const std::string &name)
{
    std::size_t changed = 0;
    std::size_t added = 0;
    std::size_t dropped = 0;
    for (std::size_t row = 0; row < result.rows.size(); ++row) {
        const MergeRow &entry = result.rows[row];
        const bool fromBase = entry.basePosition.has_value();
        const bool stays = entry.presence.unsettled() || result.sideRecord(row, entry.presence.taken);
        // An added record that does not stay is counted nowhere: the base never had it, so nothing
        // was dropped from it.
        if (!stays)
            dropped += fromBase ? 1 : 0;
        else if (!fromBase)
            ++added;
        else if (changesBaseRecord(result, row))
            ++changed;
    }
    return name + ": " + plural(changed, "record", "records") + " changed, " + std::to_string(added) + " added, "
         + std::to_string(dropped) + " dropped, " + plural(result.conflicts.size(), "conflict", "conflicts")
         + " settled";
}

std::string mergeReportCsv(const MergeResult &result, const std::vector<std::string> &modNames)
{
    std::vector<std::string> header{"record", "id", "field", "base"};
    header.insert(header.end(), modNames.begin(), modNames.end());
    // With two mods this makes eight columns. The rows below take their number of mod columns from
    // result.modCount(), which must equal the number of names.
    header.insert(header.end(), {"taken", "why"});
    std::string text = csvLine(header);

    for (std::size_t row = 0; row < result.rows.size(); ++row) {
        const MergeRow &entry = result.rows[row];
        std::vector<Field> cells;
        if (entry.presence.kind != MergeKind::Base)
            cells.push_back(std::nullopt);
        for (std::size_t field = 0; field < MergeFieldCount; ++field) {
            // An added record's field its adders leave 0 is one no mod gave.
            const MergeKind kind = entry.fields[field].kind;
            if (kind != MergeKind::Base && !(kind == MergeKind::Added && takenValue(result, row, field) == 0))
                cells.push_back(field);
        }
        for (const Field field : cells) {
            // Base position 4 is written as record 5.
            std::vector<std::string> line{entry.basePosition ? std::to_string(*entry.basePosition + 1) : "",
                                          std::to_string(entry.id), fieldName(field),
                                          entry.basePosition ? sideValue(result, row, field, BaseSide) : ""};
            // Unlike conflictLines, which lists only the mods taking part, this gives each mod a
            // value, so one that left a field alone shows its own copy of it.
            for (std::size_t mod = 0; mod < result.modCount(); ++mod)
                line.push_back(sideValue(result, row, field, modSide(mod)));
            line.push_back(takenText(result, row, field));
            line.push_back(why(result, row, field, modNames));
            text += csvLine(line);
        }
    }
    return text;
}

} // namespace quillmoor::cli
