#pragma once

#include "DocumentTexts.h"

#include <QRgb>

#include <array>
#include <string_view>

namespace quillmoor {

// The table window's fixed texts, and those of its model.
namespace TableTexts {

inline constexpr std::string_view Nationals = "Nationals";
inline constexpr std::string_view Club = "Club";
// A status stored as neither 0 nor 1: the word, then the number.
inline constexpr std::string_view OtherStatus = "%1 (%2)";

inline constexpr std::array<std::string_view, 18> ColumnTitles{
    "Position", "ID", "Team", "Status", "First sound", "Second-name sound", "Other-sounds ID",
    "Pole2", "Pole3", "Pole4", "Pole5", "Pole6", "Pole7", "Pole8", "Pole9", "Pole10", "Pole11",
    "Pole12",
};

// Marked cells, and why.
inline constexpr QRgb MarkColour = 0xFFD8A8;
inline constexpr std::string_view DuplicateIdTip = "ID %1 has %2 records.";
inline constexpr std::string_view UnknownIdTip = "No team name gives ID %1.";
inline constexpr std::string_view SharedSoundTip = "Sound %1 is also used by the record of ID %2.";

} // namespace TableTexts

} // namespace quillmoor
