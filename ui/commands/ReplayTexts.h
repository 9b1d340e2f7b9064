#pragma once

#include "DocumentTexts.h"

#include <string_view>

namespace quillmoor {

// What the start-up question says of the changes it restores: those whose
// time cannot be told, and those that do not fit the table as it is now.
namespace ReplayTexts {

// The start-up question of CommandTexts, for changes whose last time is
// none this program can have written (a clock far off): the file's name and
// how many changes.
inline constexpr std::string_view RestoreUndated =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Quillmoor closed without saving changes to %1 (%n changes). Restore them?");
inline constexpr std::string_view RestoreChangedUndated =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk "
    "since. Restore the changes onto the file as it is now?");
inline constexpr std::string_view RestoreGoneUndated =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer "
    "there. Restore them into a new file?");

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
