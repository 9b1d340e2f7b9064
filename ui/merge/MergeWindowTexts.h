/*
 * Holds the English texts as constants marked for translation under the context "Quillmoor". The
 * macros only mark a literal and leave it as it is, so the translation is looked up by the code
 * that shows the text. Places such as %1 and %n are filled in there too, so a new wording has to
 * keep them.
 */
#pragma once

#include "DocumentTexts.h"

#include <string_view>

namespace quillmoor {

// The merge window's texts, and those of the command that opens it.
namespace MergeWindowTexts {

inline constexpr std::string_view MergeModsMenu = QT_TRANSLATE_NOOP("Quillmoor", "Merge Mods...");
inline constexpr std::string_view WindowTitle = QT_TRANSLATE_NOOP("Quillmoor", "Merge Mods - Quillmoor");
inline constexpr std::string_view ChooseModTitle = QT_TRANSLATE_NOOP("Quillmoor", "Choose a mod to merge into the table");
// The patterns in brackets, with a space between them, have the form Qt's file dialogs read, so a
// translation must leave them unchanged.
inline constexpr std::string_view ModFilter =
    QT_TRANSLATE_NOOP("Quillmoor", "Relink tables and CSV patches (*.bin *.csv)");
inline constexpr std::string_view NoMod = QT_TRANSLATE_NOOP("Quillmoor", "No mod was chosen, so nothing was merged.");

inline constexpr std::string_view ConflictsOnly = QT_TRANSLATE_NOOP("Quillmoor", "Conflicts only");
// %n: the conflicts no choice has settled yet.
inline constexpr std::string_view ConflictsLeft = QT_TRANSLATE_N_NOOP("Quillmoor", "%n conflict(s) left");
// These keys are set in MergeWindow::buildActions(); a change there has to be made here as well.
inline constexpr std::string_view Keys =
    QT_TRANSLATE_NOOP("Quillmoor", "Enter takes the cell's value. Ctrl+1 to Ctrl+9 take that mod's records for the "
    "selected rows, Ctrl+0 the base's; Ctrl+Shift+1 to Ctrl+Shift+9 let that mod win everywhere. "
    "Ctrl+Z takes back a choice.");
// %1 is the mod's name; remerge() puts one such line in the notice for each mod concerned.
inline constexpr std::string_view Unchanging =
    QT_TRANSLATE_NOOP("Quillmoor", "%1 holds the table's records, so it changes nothing.");
inline constexpr std::string_view AddMod = QT_TRANSLATE_NOOP("Quillmoor", "Add Mod...");
inline constexpr std::string_view Apply = QT_TRANSLATE_NOOP("Quillmoor", "Apply");
inline constexpr std::string_view Close = QT_TRANSLATE_NOOP("Quillmoor", "Close");
inline constexpr std::string_view UndoChoice = QT_TRANSLATE_NOOP("Quillmoor", "Take Back the Last Choice");

inline constexpr std::string_view NothingToApply =
    QT_TRANSLATE_NOOP("Quillmoor", "The merged table is the table as it is, so nothing was changed.");
inline constexpr std::string_view TableChanged =
    QT_TRANSLATE_NOOP("Quillmoor", "The table changed while the merge window was open, so nothing was applied. "
    "Merge the mods again to see them over the table as it is now.");

} // namespace MergeWindowTexts

} // namespace quillmoor
