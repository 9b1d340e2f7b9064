#pragma once

#include <QtGlobal>

#include <string_view>

namespace quillmoor {

// What assistive technology reads where the screen shows no words: the
// names of lists and boxes, the pictures, and what the windows announce.
namespace AccessibleTexts {

inline constexpr std::string_view TeamList = QT_TRANSLATE_NOOP("Quillmoor", "Teams");
inline constexpr std::string_view IdList = QT_TRANSLATE_NOOP("Quillmoor", "IDs");
inline constexpr std::string_view TeamSearch = QT_TRANSLATE_NOOP("Quillmoor", "Search teams");
inline constexpr std::string_view Picture = QT_TRANSLATE_NOOP("Quillmoor", "Decorative picture");
inline constexpr std::string_view Records = QT_TRANSLATE_NOOP("Quillmoor", "Records");
inline constexpr std::string_view ImportChanges = QT_TRANSLATE_NOOP("Quillmoor", "Changes to import");

// Told when a table is open, followed by nothing else on the screen.
inline constexpr std::string_view Opened = QT_TRANSLATE_NOOP("Quillmoor", "%1 opened.");
// Told when a value box or a cell turns a key or an edit away.
inline constexpr std::string_view ValueRefused =
    QT_TRANSLATE_NOOP("Quillmoor", "Only a whole number from -32768 to 32767 fits here.");

} // namespace AccessibleTexts

} // namespace quillmoor
