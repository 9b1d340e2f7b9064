#pragma once

#include "DocumentTexts.h"

#include <QString>

#include <string_view>

namespace quillmoor {

// The main window's fixed texts: captions and messages.
namespace MainTexts {

// The messages of the open table's steps are the window's too.
using namespace DocumentTexts;

inline constexpr std::string_view WindowCaption = "Quillmoor";

// Open's file dialog.
inline constexpr std::string_view OpenDialogTitle = "Otwórz plik buttów";
inline constexpr std::string_view OpenDialogFilter = "File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*";

// Status words of Combo1: index 0 is status 0, index 1 status 1.
inline constexpr std::string_view Nationals = "Nationals";
inline constexpr std::string_view Club = "Club";

inline constexpr std::string_view SearchPrompt = "Search..";

// Messages of Open.
inline constexpr std::string_view NoFileChosen = "A file wasn't chosen  !!";
inline constexpr std::string_view NoFileChosenTitle = "Mistake of loading the file ";
inline constexpr std::string_view NoSuchFile = "A Mistake Appeared ";
// An entry of Recent files whose file is gone.
inline constexpr std::string_view FileGone = "%1 cannot be opened: there is no such file.";
// After a drop of several files: the first one's name, and how many more.
inline constexpr std::string_view DroppedOthers =
    "Only %1 was opened: a window holds one table, so the other %2 dropped files were not.";

// Menu > Recent files.
inline constexpr std::string_view RecentFilesMenu = "Recent files";
inline constexpr std::string_view ClearRecentFiles = "Clear list";

// Messages about the team list, each followed by the file's path.
inline constexpr std::string_view TeamListMissing =
    "The team list is missing or empty, so teams cannot be picked by name. "
    "Pick records in the ID list instead:";
inline constexpr std::string_view TeamListTooLarge =
    "The team list is larger than 1 MiB and was not read:";
inline constexpr std::string_view TeamListLineTooLong =
    "The team list has a line longer than 1,024 characters and was not read:";

// Messages of Save.
inline constexpr std::string_view ValueIncomplete =
    "The value box \"%1\" holds no whole number. Type a number from -32768 to 32767, "
    "then save again.";
inline constexpr std::string_view Saved = "Save...";

// The question before unsaved changes would be lost.
inline constexpr std::string_view SaveChangesQuestion = "Save changes to %1?";

// The table window and the CSV commands in the menu.
inline constexpr std::string_view TableMenu = "Table";
inline constexpr std::string_view ExportCsvMenu = "Export the table as CSV...";
inline constexpr std::string_view ExportChangesCsvMenu = "Export the changes as CSV...";
inline constexpr std::string_view ImportCsvMenu = "Import CSV...";

// Message of Add record.
inline constexpr std::string_view AddError = "Add Function Error";
inline constexpr std::string_view AddErrorTitle = "ID";

} // namespace MainTexts

} // namespace quillmoor
