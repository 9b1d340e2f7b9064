#pragma once

#include "DocumentTexts.h"

#include <string_view>

namespace quillmoor {

// What the reading of a merge's mods tells the user, and the merge's step.
namespace MergeInputTexts {

// The first line of a refusal; the file's path and the reason follow.
inline constexpr std::string_view NotAdded = QT_TRANSLATE_NOOP("Quillmoor", "This file was not added to the merge:");
inline constexpr std::string_view NotATable =
    QT_TRANSLATE_NOOP("Quillmoor", "It could not be read as a relink table:");
inline constexpr std::string_view NotAPatch =
    QT_TRANSLATE_NOOP("Quillmoor", "It is neither a relink table nor a CSV patch (as a patch, line %1: %2).");
inline constexpr std::string_view OtherRecordSize =
    QT_TRANSLATE_NOOP("Quillmoor", "Its records are %1 bytes long, not the 48 bytes of a relink table.");
inline constexpr std::string_view NoRecordSize =
    QT_TRANSLATE_NOOP("Quillmoor", "Its header does not give records of 48 bytes (data size %1, record count %2).");
inline constexpr std::string_view UnknownColumns =
    QT_TRANSLATE_NOOP("Quillmoor", "The patch names columns of no field a merge takes: %1.");
inline constexpr std::string_view SameAsTable = QT_TRANSLATE_NOOP("Quillmoor", "It is the open table's own file.");
inline constexpr std::string_view SameAsMod = QT_TRANSLATE_NOOP("Quillmoor", "It is already in the merge, as %1.");
inline constexpr std::string_view TooManyMods = QT_TRANSLATE_NOOP("Quillmoor", "The merge holds as many mods as it can.");

// The merge's undo step; %n is the count of mods.
inline constexpr std::string_view MergeStep = QT_TRANSLATE_N_NOOP("Quillmoor", "Merge of %n mod(s)");

} // namespace MergeInputTexts

} // namespace quillmoor
