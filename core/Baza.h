#pragma once

#include "LoadError.h"
#include "RelinkFormat.h"
#include "TeamListFile.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quillmoor {

class TeamListHost;

// The relink table in memory: the records of one expanded relink file, the
// path it came from, and the operations the main window needs on them.
// Records are addressed by 0-based position (the ID list's row), never by ID.
// Out-of-range positions are clamped to the first or last record.
class Baza
{
public:
    // `host` is the window whose lists and new-ID box the team operations
    // use; it may be null when those operations are not needed.
    explicit Baza(TeamListHost *host = nullptr);

    // Sets Pole, FirstValue and TwoValue of a record and ThreeValue to
    // FirstValue. Returns false, changing nothing, when the table is empty.
    bool Zmien_Dane(std::int32_t Index, std::int16_t Pole, std::int16_t FirstValue,
                    std::int16_t TwoValue);

    // Appends a record whose ID is the number typed in the window's new-ID
    // box. Returns the new ID, or 0 (adding nothing) when the table is empty,
    // the text is not a number, or the ID would not lie in 1..32767.
    std::int16_t Dodaj_Nowy();

    // Appends a record with `id` and every other field 0, as Dodaj_Nowy does
    // for a typed ID. Returns `id`, or 0 (adding nothing) when the table is
    // empty or `id` does not lie in 1..32767.
    std::int16_t appendRecord(std::int16_t id);
    // Whether appendRecord(id) would add a record.
    bool canAppend(std::int16_t id) const { return m_loaded && Count() > 0 && id > 0; }

    // Removes the last record (the way back from an append). False, changing
    // nothing, when the table holds no more than one record.
    bool removeLastRecord();

    // Puts `record` whole in place of the record at `Index` (no clamping).
    // False, changing nothing, when Index is not a record's position.
    bool setRecord(std::int32_t Index, const RelinkRecord &record);

    // Puts `records` in place of the whole table, as a load of them would
    // (Loaded set, Path unchanged); an empty list empties the table.
    void setRecords(std::vector<RelinkRecord> records);

    const std::filesystem::path &Path() const { return m_path; }
    void Path(const std::filesystem::path &newPath) { m_path = newPath; }

    // Field accessors; 0 when the table is empty.
    std::int16_t Get_ID(std::int32_t Index) const;
    std::int16_t Get_Pole(std::int32_t Index) const;
    std::int16_t Get_FirstValue(std::int32_t Index) const;
    std::int16_t Get_Pole2(std::int32_t Index) const;
    std::int16_t Get_TwoValue(std::int32_t Index) const;
    std::int16_t Get_Pole3(std::int32_t Index) const;
    std::int16_t Get_ThreeValue(std::int32_t Index) const;
    std::int16_t Get_Pole4(std::int32_t Index) const;
    std::int32_t Get_Pole5(std::int32_t Index) const;
    std::int32_t Get_Pole6(std::int32_t Index) const;
    std::int32_t Get_Pole7(std::int32_t Index) const;
    std::int32_t Get_Pole8(std::int32_t Index) const;
    std::int32_t Get_Pole9(std::int32_t Index) const;
    std::int32_t Get_Pole10(std::int32_t Index) const;
    std::int32_t Get_Pole11(std::int32_t Index) const;
    std::int32_t Get_Pole12(std::int32_t Index) const;

    // Loads the expanded relink file at Str_Path (at Path() when empty).
    // Returns false when nothing is there (the table then stays as it was),
    // or when the file is not a whole relink table (the table is then empty).
    // LastLoadError() says why.
    bool Wczytaj(const std::filesystem::path &Str_Path);

    // Writes the table to Str_Path (to Path() when empty). Returns false,
    // writing nothing, when nothing was loaded or the table is empty; false
    // also when writing fails, in which case the target may be incomplete.
    bool Zapisz(const std::filesystem::path &Str_Path);

    // True when a file or a folder exists at the path.
    bool File_Exists(const std::filesystem::path &Str_Path) const;

    std::int32_t Count() const;

    // Fills the window's team list from cfg/Teams.cfg; a missing or
    // unreadable file leaves it empty.
    void Addteam();

    // Selects, in the window's ID list, the ID of the selected team.
    void IDtoTEAM();

    // What the last Addteam found in the team list file.
    TeamListStatus LastTeamListStatus() const { return m_teamListStatus; }

    // Why the last Wczytaj returned false; LoadError::None after a success.
    LoadError LastLoadError() const { return m_lastLoadError; }

    // Every record, in table order.
    const std::vector<RelinkRecord> &Records() const { return m_records; }

private:
    // -1 when the table is empty, otherwise Index clamped to 0..Count()-1.
    std::int32_t ClampIndex(std::int32_t Index) const;

    // The field of the record at the clamped index; 0 when the table is empty.
    template <class Field>
    Field field(std::int32_t Index, Field RelinkRecord::*member) const;

    bool fail(LoadError error);

    TeamListHost *m_host = nullptr;
    std::filesystem::path m_path;
    bool m_loaded = false;
    std::vector<RelinkRecord> m_records;
    LoadError m_lastLoadError = LoadError::None;
    TeamListStatus m_teamListStatus = TeamListStatus::Missing;
};

} // namespace quillmoor
