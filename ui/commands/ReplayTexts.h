#pragma once

#include "DocumentTexts.h"

#include <string_view>

namespace quillmoor {

// What the start-up question says of restored changes that do not fit the
// table as it is now.
namespace ReplayTexts {

// One change that does not fit: the ID of its record.
inline constexpr std::string_view RecordGone = QT_TRANSLATE_NOOP("Quillmoor", "ID %1: record not in the table");
inline constexpr std::string_view IdTaken =
    QT_TRANSLATE_NOOP("Quillmoor", "add ID %1: the table already has a record of this ID");
inline constexpr std::string_view NotLast =
    QT_TRANSLATE_NOOP("Quillmoor", "remove ID %1: the record is not the last in the table");
// After the first of a long list: how many are not listed.
inline constexpr std::string_view NotListed = QT_TRANSLATE_NOOP("Quillmoor", "Not listed here: %1");

// The file's name, then the list.
inline constexpr std::string_view RestoreTheRest =
    QT_TRANSLATE_NOOP("Quillmoor", "These changes to %1 do not fit the table as it is now:\n\n%2\n\nRestore the other "
    "changes without them?");
inline constexpr std::string_view NothingFits =
    QT_TRANSLATE_NOOP("Quillmoor", "None of the changes to %1 fit the table as it is now:\n\n%2");

} // namespace ReplayTexts

} // namespace quillmoor
