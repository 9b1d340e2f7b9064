#pragma once

#include "CommandTexts.h"

#include <QString>

#include <string_view>

namespace quillmoor {

// The main window's fixed texts: captions and messages.
namespace MainTexts {

// The messages of the file commands and of the open table's steps are the
// window's too.
using namespace CommandTexts;

inline constexpr std::string_view WindowCaption = "Quillmoor";

// Status words of Combo1: index 0 is status 0, index 1 status 1.
inline constexpr std::string_view Nationals = "Nationals";
inline constexpr std::string_view Club = "Club";

inline constexpr std::string_view SearchPrompt = "Search..";

// Messages about the team list, each followed by the file's path.
inline constexpr std::string_view TeamListMissing =
    "The team list is missing or empty, so teams cannot be picked by name. "
    "Pick records in the ID list instead:";
inline constexpr std::string_view TeamListTooLarge =
    "The team list is larger than 1 MiB and was not read:";
inline constexpr std::string_view TeamListLineTooLong =
    "The team list has a line longer than 1,024 characters and was not read:";

// Why Save refuses while a value box holds no whole number.
inline constexpr std::string_view ValueIncomplete =
    "The value box \"%1\" holds no whole number. Type a number from -32768 to 32767, "
    "then save again.";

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
