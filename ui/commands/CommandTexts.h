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

// Unsaved changes a window that closed without saving left in its journal:
// the file's name, how many changes, and when the last was made.
inline constexpr std::string_view RestoreQuestion =
    "Quillmoor closed without saving changes to %1 (%2 changes, last at %3). Restore them?";
inline constexpr std::string_view RestoreChangedQuestion =
    "Quillmoor closed without saving changes to %1 (%2 changes, last at %3). The file has changed "
    "on disk since. Restore the changes onto the file as it is now?";
inline constexpr std::string_view RestoreGoneQuestion =
    "Quillmoor closed without saving changes to %1 (%2 changes, last at %3), and the file is no "
    "longer there. Restore them into a new file?";
// The table opened for them is not the one they were made on.
inline constexpr std::string_view RestoreOntoChanged =
    "%1 is not the table those changes were made on: it has changed since. Restore them onto it "
    "as it is now?";
inline constexpr std::string_view RestoreNewFileTitle = "Restore the changes into a new file";
inline constexpr std::string_view RestoreNewFileFailed = "The new file could not be written:";
inline constexpr std::string_view RestoreKept =
    "The changes to %1 were not restored; they are kept and offered again at the next start.";
inline constexpr std::string_view JournalsKeptAside =
    "These records of unsaved changes could not be read, and were kept aside:";

} // namespace CommandTexts

} // namespace quillmoor
