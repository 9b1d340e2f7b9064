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
inline constexpr std::string_view OpenDialogTitle = QT_TRANSLATE_NOOP("Quillmoor", "Otwórz plik buttów");
inline constexpr std::string_view OpenDialogFilter = QT_TRANSLATE_NOOP("Quillmoor", "File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*");

// Messages of Open.
inline constexpr std::string_view NoFileChosen = QT_TRANSLATE_NOOP("Quillmoor", "A file wasn't chosen  !!");
inline constexpr std::string_view NoFileChosenTitle = QT_TRANSLATE_NOOP("Quillmoor", "Mistake of loading the file ");
inline constexpr std::string_view NoSuchFile = QT_TRANSLATE_NOOP("Quillmoor", "A Mistake Appeared ");
// An entry of Recent files whose file is gone.
inline constexpr std::string_view FileGone = QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be opened: there is no such file.");
// After a drop of several files: the first one's name, and how many more.
inline constexpr std::string_view DroppedOthers =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Only %1 was opened: a window holds one table, so the other %n dropped files were not.");

// The commands' entries in the menus.
inline constexpr std::string_view OpenMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Open");
inline constexpr std::string_view SaveMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Save");
inline constexpr std::string_view QuitMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Quit");
inline constexpr std::string_view UndoMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Undo");
inline constexpr std::string_view RedoMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Redo");

// Menu > Recent files.
inline constexpr std::string_view RecentFilesMenu = QT_TRANSLATE_NOOP("Quillmoor", "Recent &files");
inline constexpr std::string_view ClearRecentFiles = QT_TRANSLATE_NOOP("Quillmoor", "&Clear list");

// Messages of Save.
inline constexpr std::string_view Saved = QT_TRANSLATE_NOOP("Quillmoor", "Save...");

// The question before unsaved changes would be lost.
inline constexpr std::string_view SaveChangesQuestion = QT_TRANSLATE_NOOP("Quillmoor", "Save changes to %1?");

// Unsaved changes a window that closed without saving left in its journal:
// the file's name, how many changes, and the date and the time of day the
// last was made.
inline constexpr std::string_view RestoreQuestion =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). "
    "Restore them?");
inline constexpr std::string_view RestoreChangedQuestion =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). "
    "The file has changed on disk since. Restore the changes onto the file as it is now?");
inline constexpr std::string_view RestoreGoneQuestion =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), "
    "and the file is no longer there. Restore them into a new file?");
// The table opened for them is not the one they were made on.
inline constexpr std::string_view RestoreOntoChanged =
    QT_TRANSLATE_NOOP("Quillmoor", "%1 is not the table those changes were made on: it has changed since. Restore them onto it "
    "as it is now?");
inline constexpr std::string_view RestoreNewFileFilter = QT_TRANSLATE_NOOP("Quillmoor", "File (*.bin)");
inline constexpr std::string_view RestoreNewFileTitle = QT_TRANSLATE_NOOP("Quillmoor", "Restore the changes into a new file");
inline constexpr std::string_view RestoreNewFileFailed = QT_TRANSLATE_NOOP("Quillmoor", "The new file could not be written:");
inline constexpr std::string_view RestoreKept =
    QT_TRANSLATE_NOOP("Quillmoor", "The changes to %1 were not restored; they are kept and offered again at the next start.");
inline constexpr std::string_view JournalsKeptAside =
    QT_TRANSLATE_NOOP("Quillmoor", "These records of unsaved changes could not be read, and were kept aside:");
// Several windows' changes at once: a line for each (the file's name and
// the date and time of its last change), then the first one's file.
inline constexpr std::string_view RestoreListQuestion =
    QT_TRANSLATE_NOOP("Quillmoor", "Quillmoor closed without saving changes to several tables:\n%1\nRestore the changes to %2 "
    "into this window? The others are kept and offered again at the next start.");
inline constexpr std::string_view RestoreListEntry = QT_TRANSLATE_NOOP("Quillmoor", "%1 (last change on %2 at %3)");
// The list's last line when it is too long to show whole.
inline constexpr std::string_view RestoreListMore = QT_TRANSLATE_N_NOOP("Quillmoor", "(%n more)");
inline constexpr std::string_view RestoringElsewhere =
    QT_TRANSLATE_NOOP("Quillmoor", "The unsaved changes to these files are being restored in another window:");
// The window's journal cannot be written; the system's reason.
inline constexpr std::string_view JournalUnprotected =
    QT_TRANSLATE_NOOP("Quillmoor", "Unsaved changes are not protected against a crash: %1");

} // namespace CommandTexts

} // namespace quillmoor
