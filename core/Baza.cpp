/*
 * Passes adding, existence checks and loading on to the record table and its codec.
 */
#include "Baza.h"

#include "RelinkCodec.h"

namespace quillmoor {

std::int16_t Baza::Dodaj_Nowy(std::u16string_view typed)
{
    if (m_table.Count() == 0)
        return 0;
    const std::optional<std::int16_t> id = typedNewId(typed);
    return id ? m_table.appendRecord(*id) : 0;
}

bool Baza::File_Exists(const std::filesystem::path &Str_Path) const
{
    return relinkPathExists(Str_Path);
}

bool Baza::Wczytaj(const std::filesystem::path &Str_Path)
{
    // The new path is kept even when the load then fails, so a later empty path means this one.
    if (!Str_Path.empty())
        m_path = Str_Path;
    m_lastLoadError = m_table.load(m_path);
    return m_lastLoadError == LoadError::None;
}

} // namespace quillmoor
