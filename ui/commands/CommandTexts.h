#pragma once

#include "DocumentTexts.h"

#include <string_view>

namespace quillmoor {

// The file commands' fixed texts: Open's dialog, the messages of Open and
// Save, the unsaved-changes question and Menu > Recent files.
namespace CommandTexts {

// The messages of the open table's steps are the commands' too.
using namespace DocumentTexts;

// Open's file dialog.
inline constexpr std::string_view OpenDialogTitle = "Otwórz plik buttów";
inline constexpr std::string_view OpenDialogFilter = "File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*";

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

// Messages of Save.
inline constexpr std::string_view Saved = "Save...";

// The question before unsaved changes would be lost.
inline constexpr std::string_view SaveChangesQuestion = "Save changes to %1?";

} // namespace CommandTexts

} // namespace quillmoor
