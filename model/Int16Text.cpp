/*
 * Passes the text's UTF-16 units to plainTextToInt16 as a view, without converting them.
 */
#include "Int16Text.h"

#include "NumberText.h"

namespace quillmoor {

std::optional<std::int16_t> int16FromText(const QString &text)
{
    return plainTextToInt16(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
}

} // namespace quillmoor
