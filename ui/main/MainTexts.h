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
inline constexpr std::string_view Nationals = QT_TRANSLATE_NOOP("Quillmoor", "Nationals");
inline constexpr std::string_view Club = QT_TRANSLATE_NOOP("Quillmoor", "Club");

inline constexpr std::string_view SearchPrompt = QT_TRANSLATE_NOOP("Quillmoor", "Search..");

// Messages about the team list, each followed by the file's path.
inline constexpr std::string_view TeamListMissing =
    QT_TRANSLATE_NOOP("Quillmoor", "The team list is missing or empty, so teams cannot be picked by name. "
    "Pick records in the ID list instead:");
inline constexpr std::string_view TeamListTooLarge =
    QT_TRANSLATE_NOOP("Quillmoor", "The team list is larger than 1 MiB and was not read:");
inline constexpr std::string_view TeamListLineTooLong =
    QT_TRANSLATE_NOOP("Quillmoor", "The team list has a line longer than 1,024 characters and was not read:");

// Why Save refuses while a value box holds no whole number.
inline constexpr std::string_view ValueIncomplete =
    QT_TRANSLATE_NOOP("Quillmoor", "The value box \"%1\" holds no whole number. Type a number from -32768 to 32767, "
    "then save again.");

// The table window and the CSV commands in the menu.
inline constexpr std::string_view TableMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Table");
inline constexpr std::string_view ExportCsvMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Export the table as CSV...");
inline constexpr std::string_view ExportChangesCsvMenu = QT_TRANSLATE_NOOP("Quillmoor", "Export the &changes as CSV...");
inline constexpr std::string_view ImportCsvMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Import CSV...");

// Message of Add record.
inline constexpr std::string_view AddError = QT_TRANSLATE_NOOP("Quillmoor", "Add Function Error");
inline constexpr std::string_view AddErrorTitle = QT_TRANSLATE_NOOP("Quillmoor", "ID");
// Asked before a second record of an ID is added.
inline constexpr std::string_view AddAnotherQuestion =
    QT_TRANSLATE_NOOP("Quillmoor", "ID %1 already has a record. Add another?");

// The frames of the form.
inline constexpr std::string_view NameFrame = QT_TRANSLATE_NOOP("Quillmoor", "Name");
inline constexpr std::string_view IdFrame = QT_TRANSLATE_NOOP("Quillmoor", "ID");
inline constexpr std::string_view RelinkValueFrame = QT_TRANSLATE_NOOP("Quillmoor", "Relink Value");
inline constexpr std::string_view StatusFrame = QT_TRANSLATE_NOOP("Quillmoor", "Status Relink");
inline constexpr std::string_view FirstSoundFrame =
    QT_TRANSLATE_NOOP("Quillmoor", "Relink Value For The first Sound Of Team:");
inline constexpr std::string_view SecondNameFrame =
    QT_TRANSLATE_NOOP("Quillmoor", "Relink Value For Second Team Name :");
inline constexpr std::string_view OtherSoundsFrame =
    QT_TRANSLATE_NOOP("Quillmoor", "Relink Value For ID of Other Sounds Of The Team:");
inline constexpr std::string_view AddFrame = QT_TRANSLATE_NOOP("Quillmoor", "Add New ID");
inline constexpr std::string_view OtherFrame = QT_TRANSLATE_NOOP("Quillmoor", "Other");

// The two buttons' captions.
inline constexpr std::string_view AddButton = QT_TRANSLATE_NOOP("Quillmoor", "ADD NEW ID");
inline constexpr std::string_view SaveButton = QT_TRANSLATE_NOOP("Quillmoor", "Save");

// The menu bar.
inline constexpr std::string_view MainMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Menu");
inline constexpr std::string_view WorkFileMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Work File");
inline constexpr std::string_view AboutMenu = QT_TRANSLATE_NOOP("Quillmoor", "&About");
inline constexpr std::string_view VisitMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Visit");
inline constexpr std::string_view CopyrightMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Copyright");

} // namespace MainTexts

} // namespace quillmoor
