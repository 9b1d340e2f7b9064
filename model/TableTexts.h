#pragma once

#include "DocumentTexts.h"

#include <QRgb>

#include <array>
#include <string_view>

namespace quillmoor {

// The table window's fixed texts, and those of its model.
namespace TableTexts {

inline constexpr std::string_view Nationals = "Nationals";
inline constexpr std::string_view Club = "Club";
// A status stored as neither 0 nor 1: the word, then the number.
inline constexpr std::string_view OtherStatus = "%1 (%2)";

inline constexpr std::array<std::string_view, 18> ColumnTitles{
    "Position", "ID", "Team", "Status", "First sound", "Second-name sound", "Other-sounds ID",
    "Field 2", "Field 3", "Field 4", "Field 5", "Field 6", "Field 7", "Field 8", "Field 9",
    "Field 10", "Field 11", "Field 12",
};

// Marked cells, and why.
inline constexpr QRgb MarkColour = 0xFFD8A8;
inline constexpr std::string_view DuplicateIdTip = "ID %1 has %2 records.";
inline constexpr std::string_view UnknownIdTip = "No team name gives ID %1.";
inline constexpr std::string_view SharedSoundTip = "Sound %1 is also used by the record of ID %2.";

// The table window.
inline constexpr std::string_view WindowTitle = "Table - Quillmoor";
inline constexpr std::string_view FilterPrompt = "Filter by team name or number";
inline constexpr std::string_view CountText = "%1 of %2 records shown";
inline constexpr std::string_view CsvMenu = "CSV";
inline constexpr std::string_view ExportAll = "Export the table...";
inline constexpr std::string_view ExportChanges = "Export the changes...";
inline constexpr std::string_view Import = "Import...";
inline constexpr std::string_view EditMenu = "Edit";
inline constexpr std::string_view ColumnsMenu = "Columns";
inline constexpr std::string_view ViewMenu = "View";
inline constexpr std::string_view CopyAction = "Copy";
inline constexpr std::string_view PasteAction = "Paste";
inline constexpr std::string_view SelectAllAction = "Select All";
inline constexpr std::string_view FindAction = "Filter";

// A paste refused; nothing was changed.
inline constexpr std::string_view PasteNotANumber =
    "Nothing was pasted: \"%1\" is not a whole number from -32768 to 32767 "
    "(%2 of the record of ID %3).";
inline constexpr std::string_view PasteNotEditable =
    "Nothing was pasted: the block reaches the column \"%1\", which cannot be changed here.";
inline constexpr std::string_view PastePastTheRight =
    "Nothing was pasted: the block is %1 columns wide, but only %2 columns are shown from the "
    "current one on.";
inline constexpr std::string_view PastePastTheEnd =
    "Nothing was pasted: the block is %1 rows high, but only %2 rows are shown from the "
    "current one on.";

// The file dialogs.
inline constexpr std::string_view ExportAllTitle = "Export the table as CSV";
inline constexpr std::string_view ExportChangesTitle = "Export the changes since the file was opened as CSV";
inline constexpr std::string_view ImportTitle = "Import a CSV file";
inline constexpr std::string_view CsvFilter = "CSV files (*.csv)";
inline constexpr std::string_view AllFilesFilter = "All files (*)";
inline constexpr std::string_view CsvSuffix = "csv";

// CSV files.
inline constexpr std::string_view NoChanges =
    "No record differs from the file as opened, so nothing was exported.";
inline constexpr std::string_view CsvNotWritten = "The CSV file could not be written:";
inline constexpr std::string_view CsvNotRead = "The CSV file could not be read:";
inline constexpr std::string_view CsvTooLarge = "The file is larger than 64 MiB.";
// The file, its line and the reason, then:
inline constexpr std::string_view NothingImported = "Nothing was imported.";
inline constexpr std::string_view ImportChangesNothing =
    "The CSV file changes nothing in the table:";
inline constexpr std::string_view TableChangedMeanwhile =
    "The table changed while the preview was open, so nothing was imported. "
    "Import the file again to see what it would change now.";

// The import's preview.
inline constexpr std::string_view PreviewTitle = "Import preview";
inline constexpr std::string_view PreviewSummary = "%1 changes %2 records and adds %3.";
inline constexpr std::string_view PreviewImport = "Import";
inline constexpr std::array<std::string_view, 6> PreviewTitles{"Record", "ID", "Team", "Field", "Old", "New"};
inline constexpr std::string_view PreviewAdded = "added";
inline constexpr std::string_view PreviewAddedValues =
    "status %1, first_sound %2, second_name_sound %3, other_sounds_id %4";

} // namespace TableTexts

} // namespace quillmoor
