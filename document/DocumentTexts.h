#pragma once

#include <QString>

#include <string_view>

namespace quillmoor {

// What the steps of Open and Save tell the user when they fail.
namespace DocumentTexts {

// Open.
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


// Save.
inline constexpr std::string_view SaveError = "Error Save";
inline constexpr std::string_view CompressedCheckFailed =
    "The compression tool's output did not expand back to the same table:";
inline constexpr std::string_view ReplaceFailed =
    "The file could not be replaced; it is as it was before this save:";
inline constexpr std::string_view HardLinks =
    "%1 has %2 other names (hard links) on this disk. Saving gives this name the new table; "
    "the other names keep the old contents. Save anyway?";
inline constexpr std::string_view ChangedOnDisk =
    "%1 has changed on disk since it was opened. Overwrite it?";
inline constexpr std::string_view NotAPlainFile =
    "This is no longer a plain file (it is now a folder, a device or a pipe), so it was not "
    "overwritten:";
inline constexpr std::string_view SaveCancelled = "The file was not saved.";
// Said after the changed-on-disk question is answered with no.
inline constexpr std::string_view NotSaved = "%1 was not saved.";
// Names the folder of a failed write, after the reason.
inline constexpr std::string_view FolderLine = "Folder:";

} // namespace DocumentTexts

// The program's texts are UTF-8 in the source.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quillmoor
