#pragma once

#include "LoadError.h"
#include "RecordTable.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace quillmoor {

// The relink table under the names the program's own description gives its
// operations: each a thin call onto the record table (RecordTable) and the
// file's codec (RelinkCodec), with the path last named to a load.
// Records are addressed by 0-based position (the ID list's row), never by ID.
// Out-of-range positions are clamped to the first or last record.
class Baza
{
public:
    // Sets Pole, FirstValue and TwoValue of a record and ThreeValue to
    // FirstValue. Returns false, changing nothing, when the table is empty.
    bool Zmien_Dane(std::int32_t Index, std::int16_t Pole, std::int16_t FirstValue,
                    std::int16_t TwoValue)
    {
        return m_table.editValues(Index, Pole, FirstValue, TwoValue);
    }

    // Appends a record whose ID is the number `typed` in the new-ID box.
    // Returns the new ID, or 0 (adding nothing) when the table is empty, the
    // text is not a number, or the ID would not lie in 1..32767.
    std::int16_t Dodaj_Nowy(std::u16string_view typed);

    const std::filesystem::path &Path() const { return m_path; }

    // Field accessors; 0 when the table is empty.
    std::int16_t Get_ID(std::int32_t Index) const { return m_table.recordAt(Index).ID; }
    std::int16_t Get_Pole(std::int32_t Index) const { return m_table.recordAt(Index).Pole; }
    std::int16_t Get_FirstValue(std::int32_t Index) const { return m_table.recordAt(Index).FirstValue; }
    std::int16_t Get_Pole2(std::int32_t Index) const { return m_table.recordAt(Index).Pole2; }
    std::int16_t Get_TwoValue(std::int32_t Index) const { return m_table.recordAt(Index).TwoValue; }
    std::int16_t Get_Pole3(std::int32_t Index) const { return m_table.recordAt(Index).Pole3; }
    std::int16_t Get_ThreeValue(std::int32_t Index) const { return m_table.recordAt(Index).ThreeValue; }
    std::int16_t Get_Pole4(std::int32_t Index) const { return m_table.recordAt(Index).Pole4; }
    std::int32_t Get_Pole5(std::int32_t Index) const { return m_table.recordAt(Index).Pole5; }
    std::int32_t Get_Pole6(std::int32_t Index) const { return m_table.recordAt(Index).Pole6; }
    std::int32_t Get_Pole7(std::int32_t Index) const { return m_table.recordAt(Index).Pole7; }
    std::int32_t Get_Pole8(std::int32_t Index) const { return m_table.recordAt(Index).Pole8; }
    std::int32_t Get_Pole9(std::int32_t Index) const { return m_table.recordAt(Index).Pole9; }
    std::int32_t Get_Pole10(std::int32_t Index) const { return m_table.recordAt(Index).Pole10; }
    std::int32_t Get_Pole11(std::int32_t Index) const { return m_table.recordAt(Index).Pole11; }
    std::int32_t Get_Pole12(std::int32_t Index) const { return m_table.recordAt(Index).Pole12; }

    // Loads the expanded relink file at Str_Path (at Path() when empty).
    // Returns false when nothing is there (the table then stays as it was),
    // or when the file is not a whole relink table (the table is then empty).
    // LastLoadError() says why.
    bool Wczytaj(const std::filesystem::path &Str_Path);

    // Writes the table to Str_Path (to Path() when empty). Returns false,
    // writing nothing, when the table is empty; false also when writing
    // fails, in which case the target may be incomplete.
    bool Zapisz(const std::filesystem::path &Str_Path) const
    {
        return m_table.save(Str_Path.empty() ? m_path : Str_Path);
    }

    // True when a file or a folder exists at the path.
    bool File_Exists(const std::filesystem::path &Str_Path) const;

    std::int32_t Count() const { return m_table.Count(); }
    const std::vector<RelinkRecord> &Records() const { return m_table.Records(); }

    // Why the last Wczytaj returned false; LoadError::None after a success.
    LoadError LastLoadError() const { return m_lastLoadError; }

private:
    RecordTable m_table;
    std::filesystem::path m_path;
    LoadError m_lastLoadError = LoadError::None;
};

} // namespace quillmoor
