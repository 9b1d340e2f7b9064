#pragma once

#include <QKeyCombination>

#include <array>
#include <string_view>

namespace quillmoor {

// The program's own settings for the About menu and the credit lines. Until
// the project has its own pages, the addresses are placeholders.
namespace AboutSettings {

struct VisitEntry
{
    std::string_view objectName;
    std::string_view caption;
    QKeyCombination shortcut;
    std::string_view url;
};

// The entries of About > Visit, in menu order.
inline constexpr std::array<VisitEntry, 3> VisitEntries = {{
    {"cmdCommunitySite", QT_TRANSLATE_NOOP("Quillmoor", "&Community Site"), QKeyCombination(Qt::CTRL, Qt::Key_M),
     "https://example.org/quillmoor/community"},
    {"cmdLeagueSite", QT_TRANSLATE_NOOP("Quillmoor", "&League Site"), QKeyCombination(Qt::CTRL, Qt::Key_P),
     "https://example.org/quillmoor/league"},
    {"cmdAuthorPage", QT_TRANSLATE_NOOP("Quillmoor", "&Developed by the Quillmoor developers"), QKeyCombination(Qt::CTRL, Qt::Key_D),
     "https://example.org/quillmoor/developers"},
}};

// The text of the Copyright box.
inline constexpr std::string_view CopyrightNotice =
    QT_TRANSLATE_NOOP("Quillmoor", "Quillmoor. Copyright (C) 2026 the Quillmoor developers.");

// The credit lines of the "Other" frame: Label7 to Label10.
inline constexpr std::string_view AuthorCredit = QT_TRANSLATE_NOOP("Quillmoor", "Quillmoor relink table editor");
inline constexpr std::string_view Thanks1 = QT_TRANSLATE_NOOP("Quillmoor", "With thanks to all who mapped the tables,");
inline constexpr std::string_view Thanks2 = QT_TRANSLATE_NOOP("Quillmoor", "to all who tried early versions and reported back,");
inline constexpr std::string_view Thanks3 = QT_TRANSLATE_NOOP("Quillmoor", "and to all who gathered the team names.");

} // namespace AboutSettings
} // namespace quillmoor
