#pragma once

#include <QString>

#include <string_view>

namespace quillmoor {

// The main window's fixed texts: captions and messages.
namespace MainTexts {

inline constexpr std::string_view WindowCaption = "Quillmoor";

// Open's file dialog.
inline constexpr std::string_view OpenDialogTitle = "Otwórz plik buttów";
inline constexpr std::string_view OpenDialogFilter = "File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*";

// Status words of Combo1: index 0 is status 0, index 1 status 1.
inline constexpr std::string_view Nationals = "Nationals";
inline constexpr std::string_view Club = "Club";

// Appended to the ID of a record added in this run.
inline constexpr std::string_view NewIdSuffix = "New ID";

inline constexpr std::string_view SearchPrompt = "Search..";

// Messages of Open.
inline constexpr std::string_view NoFileChosen = "A file wasn't chosen  !!";
inline constexpr std::string_view NoFileChosenTitle = "Mistake of loading the file ";
inline constexpr std::string_view NoSuchFile = "A Mistake Appeared ";
inline constexpr std::string_view FileInWorkFolder =
    "This file is in the program's work folder, which is emptied after each save. "
    "Copy it to another folder and open it from there.";
inline constexpr std::string_view WorkFolderMissing =
    "The work folder is missing, so nothing can be opened or saved:";
inline constexpr std::string_view CopyFailed = "The file could not be copied into the work folder:";
inline constexpr std::string_view StaleOutputStays =
    "An old file in the work folder could not be deleted:";
inline constexpr std::string_view ToolMissing = "The compression tool was not found:";
inline constexpr std::string_view ToolNotExecutable = "The compression tool cannot be run:";
inline constexpr std::string_view ExpandFailed = "The compression tool could not expand the file.";
inline constexpr std::string_view CompressFailed =
    "The compression tool could not compress the table.";
inline constexpr std::string_view ToolTimedOut = "It ran too long and was stopped.";
inline constexpr std::string_view ToolCrashed = "It stopped abnormally.";
inline constexpr std::string_view ToolWroteNothing = "The compression tool wrote no file:";
inline constexpr std::string_view NotLoaded = "The file could not be opened as a relink table.";
inline constexpr std::string_view NoRecords = "The file holds no records.";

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
inline constexpr std::string_view CompressedCheckFailed =
    "The compression tool's output did not expand back to the same table:";
inline constexpr std::string_view SaveError = "Error Save";
inline constexpr std::string_view ReplaceFailed =
    "The file could not be replaced; it is as it was before this save:";
inline constexpr std::string_view Saved = "Save...";

// Message of Add record.
inline constexpr std::string_view AddError = "Add Function Error";
inline constexpr std::string_view AddErrorTitle = "ID";

} // namespace MainTexts

// The program's texts are UTF-8 in the source.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace quillmoor
