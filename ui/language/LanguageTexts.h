#pragma once

#include "DocumentTexts.h"

#include <string_view>

namespace quillmoor {

// The texts of Menu > Language.
namespace LanguageTexts {

inline constexpr std::string_view MenuTitle = QT_TRANSLATE_NOOP("Quillmoor", "&Language");
inline constexpr std::string_view SystemLanguage = QT_TRANSLATE_NOOP("Quillmoor", "&The system's language");
inline constexpr std::string_view FilesMissing =
    QT_TRANSLATE_NOOP("Quillmoor", "The translation into %1 is missing, so Quillmoor is shown in English.");
// Its file is there but is not the one the build made.
inline constexpr std::string_view FileDamaged =
    QT_TRANSLATE_NOOP("Quillmoor", "The translation into %1 is damaged, so Quillmoor is shown in English.");

} // namespace LanguageTexts

} // namespace quillmoor
