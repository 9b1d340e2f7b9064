/*
 * Holds the wording of the table window, its model, its paste and CSV messages and the import
 * preview as compile-time constants. The QT_TRANSLATE macros leave each text in English and only
 * mark it for Qt's translation tools, so translation takes place where a text is used, as the
 * model does through toQString(). The arrays are read by position, and the one for the field
 * titles is checked against RecordFields during the build. Texts with %n or %Ln need a count when
 * translated, which picks the plural form; %1, %2 and %3 are filled in afterwards.
 */
#pragma once

#include "DocumentTexts.h"
#include "RelinkRecord.h"

#include <QRgb>

#include <array>
#include <string_view>

namespace quillmoor {

// The table window's fixed texts, and those of its model.
namespace TableTexts {

// Shown for status 0, and also compared with what the user types, so a translation changes both
// what is shown and what is accepted.
inline constexpr std::string_view Nationals = QT_TRANSLATE_NOOP("Quillmoor", "Nationals");
// Shown for status 1 and put into OtherStatus for the remaining values. statusFromText() looks for
// this same word before the bracket.
inline constexpr std::string_view Club = QT_TRANSLATE_NOOP("Quillmoor", "Club");
// A status stored as neither 0 nor 1: the word, then the number.
inline constexpr std::string_view OtherStatus = "%1 (%2)";

// The columns' titles: the position and the team, then the record's fields.
inline constexpr std::string_view PositionTitle = QT_TRANSLATE_NOOP("Quillmoor", "Position");
// The position and the team have no entry in RecordFields, so their titles stand apart from
// FieldTitles and are chosen by column in columnTitle().
inline constexpr std::string_view TeamTitle = QT_TRANSLATE_NOOP("Quillmoor", "Team");
// The titles of core's RecordFields, marked here for translation, as core is
// free of Qt.
inline constexpr std::array<std::string_view, FieldCount> FieldTitles{
    QT_TRANSLATE_NOOP("Quillmoor", "ID"),
    QT_TRANSLATE_NOOP("Quillmoor", "Status"),
    QT_TRANSLATE_NOOP("Quillmoor", "First sound"),
    QT_TRANSLATE_NOOP("Quillmoor", "Second-name sound"),
    QT_TRANSLATE_NOOP("Quillmoor", "Other-sounds ID"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 2"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 3"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 4"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 5"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 6"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 7"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 8"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 9"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 10"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 11"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field 12"),
};

// Runs in the compiler, so a mismatch costs nothing at run time.
constexpr bool marksEveryFieldTitle()
{
    for (std::size_t i = 0; i < FieldCount; ++i) {
        // Compares the characters, not the addresses. An array entry left out would be an empty
        // text and would differ from any title that is not empty.
        if (FieldTitles[i] != RecordFields[i].title)
            return false;
    }
    return true;
}
// Swapping "Status" and "First sound", for instance, fails at index 1. Without this check the
// model, which uses one index for both arrays, would put the wrong title over a column.
static_assert(marksEveryFieldTitle(), "FieldTitles marks RecordFields' titles, in their order");

// Marked cells, and why.
inline constexpr QRgb MarkColour = 0xFFD8A8;
// Text on the mark is dark in every theme: a dark theme's light text would
// not read on the light mark.
inline constexpr QRgb MarkTextColour = 0x000000;
// The count goes in with the translation and the ID after it: ID 7 with a count of 2 reads "ID 7
// has 2 records."
inline constexpr std::string_view DuplicateIdTip = QT_TRANSLATE_N_NOOP("Quillmoor", "ID %1 has %n records.");
// Can stand on a second line below DuplicateIdTip, so each tip has to be a sentence complete in
// itself.
inline constexpr std::string_view UnknownIdTip = QT_TRANSLATE_NOOP("Quillmoor", "No team name gives ID %1.");
// %1 is the sound and %2 the other record's ID. A translation may put them in another order, as
// the numbers and not the positions tie them to their values.
inline constexpr std::string_view SharedSoundTip = QT_TRANSLATE_NOOP("Quillmoor", "Sound %1 is also used by the record of ID %2.");

// The table window.
inline constexpr std::string_view WindowTitle = QT_TRANSLATE_NOOP("Quillmoor", "Table - Quillmoor");
inline constexpr std::string_view FilterPrompt = QT_TRANSLATE_NOOP("Quillmoor", "Filter by team name or number");
// %Ln is the total, written with the locale's digit grouping, and it decides the plural. %1 gets
// no such treatment from the translation, so its caller has to format it.
inline constexpr std::string_view CountText = QT_TRANSLATE_N_NOOP("Quillmoor", "%1 of %Ln records shown");
// In the menu and action texts the letter after & is the keyboard mnemonic. The four menus use C,
// E, O and V, which is why Columns is marked at its second letter.
inline constexpr std::string_view CsvMenu = QT_TRANSLATE_NOOP("Quillmoor", "&CSV");
inline constexpr std::string_view ExportAll = QT_TRANSLATE_NOOP("Quillmoor", "&Export the table...");
// Marked at the c, since E already belongs to the export of the whole table.
inline constexpr std::string_view ExportChanges = QT_TRANSLATE_NOOP("Quillmoor", "Export the &changes...");
inline constexpr std::string_view Import = QT_TRANSLATE_NOOP("Quillmoor", "&Import...");
inline constexpr std::string_view EditMenu = QT_TRANSLATE_NOOP("Quillmoor", "&Edit");
inline constexpr std::string_view ColumnsMenu = QT_TRANSLATE_NOOP("Quillmoor", "C&olumns");
inline constexpr std::string_view ViewMenu = QT_TRANSLATE_NOOP("Quillmoor", "&View");
// The mnemonics of these four actions are C, P, A and F. A translation needs distinct letters of
// its own.
inline constexpr std::string_view CopyAction = QT_TRANSLATE_NOOP("Quillmoor", "&Copy");
inline constexpr std::string_view PasteAction = QT_TRANSLATE_NOOP("Quillmoor", "&Paste");
inline constexpr std::string_view SelectAllAction = QT_TRANSLATE_NOOP("Quillmoor", "Select &All");
inline constexpr std::string_view FindAction = QT_TRANSLATE_NOOP("Quillmoor", "&Filter");

// A paste refused; nothing was changed.
inline constexpr std::string_view PasteNotANumber =
    QT_TRANSLATE_NOOP("Quillmoor", "Nothing was pasted: \"%1\" is not a whole number from -32768 to 32767 "
    "(%2 of the record of ID %3).");
// %1 is only the cell's start.
inline constexpr std::string_view PasteTooLong =
    QT_TRANSLATE_NOOP("Quillmoor", "Nothing was pasted: the cell that starts \"%1…\" is too long to be a value "
    "(%2 of the record of ID %3).");
// %1 is a column's title, already translated when it is put in.
inline constexpr std::string_view PasteNotEditable =
    QT_TRANSLATE_NOOP("Quillmoor", "Nothing was pasted: the block reaches the column \"%1\", which cannot be changed here.");
// %1 is the block's width or height (BlockColumns, BlockRows), the count
// those shown.
inline constexpr std::string_view PastePastTheRight =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Nothing was pasted: the block is %1 wide, but only %n columns are shown from the "
    "current one on.");
// For a block of 5 rows with 2 shown from the current one on, this reads "the block is 5 rows
// high, but only 2 rows are shown".
inline constexpr std::string_view PastePastTheEnd =
    QT_TRANSLATE_N_NOOP("Quillmoor", "Nothing was pasted: the block is %1 high, but only %n rows are shown from the "
    "current one on.");
// The size of the block is worded separately because one translation can take only one count for
// its plural, and the messages above already spend theirs on what is shown.
inline constexpr std::string_view BlockColumns = QT_TRANSLATE_N_NOOP("Quillmoor", "%n columns");
inline constexpr std::string_view BlockRows = QT_TRANSLATE_N_NOOP("Quillmoor", "%n rows");

// The file dialogs.
inline constexpr std::string_view ExportAllTitle = QT_TRANSLATE_NOOP("Quillmoor", "Export the table as CSV");
inline constexpr std::string_view ExportChangesTitle = QT_TRANSLATE_NOOP("Quillmoor", "Export the changes since the file was opened as CSV");
inline constexpr std::string_view ImportTitle = QT_TRANSLATE_NOOP("Quillmoor", "Import a CSV file");
// Qt's file dialog takes the pattern from the brackets, so a translation may change the words but
// must keep "(*.csv)" as it is.
inline constexpr std::string_view CsvFilter = QT_TRANSLATE_NOOP("Quillmoor", "CSV files (*.csv)");
inline constexpr std::string_view AllFilesFilter = QT_TRANSLATE_NOOP("Quillmoor", "All files (*)");
// Not marked for translation, as a file's extension is the same in every language. It has no dot.
inline constexpr std::string_view CsvSuffix = "csv";

// CSV files.
inline constexpr std::string_view NoChanges =
    QT_TRANSLATE_NOOP("Quillmoor", "No record differs from the file as opened, so nothing was exported.");
// Ends in a colon, as do CsvNotRead and ImportChangesNothing, so it needs something after it to
// make sense on its own.
inline constexpr std::string_view CsvNotWritten = QT_TRANSLATE_NOOP("Quillmoor", "The CSV file could not be written:");
inline constexpr std::string_view CsvNotRead = QT_TRANSLATE_NOOP("Quillmoor", "The CSV file could not be read:");
// The limit is part of the words and not filled in, so a different limit means changing this text
// and its translations as well.
inline constexpr std::string_view CsvTooLarge = QT_TRANSLATE_NOOP("Quillmoor", "The file is larger than 64 MiB.");
// The file, its line and the reason, then:
inline constexpr std::string_view NothingImported = QT_TRANSLATE_NOOP("Quillmoor", "Nothing was imported.");
inline constexpr std::string_view ImportChangesNothing =
    QT_TRANSLATE_NOOP("Quillmoor", "The CSV file changes nothing in the table:");
inline constexpr std::string_view TableChangedMeanwhile =
    QT_TRANSLATE_NOOP("Quillmoor", "The table changed while the preview was open, so nothing was imported. "
    "Import the file again to see what it would change now.");

// The reasons core gives for a patch it refuses that are the same for
// every file; the others name the file's cells.
inline constexpr std::array<std::string_view, 7> CsvReasons{
    QT_TRANSLATE_NOOP("Quillmoor", "a quote inside a cell that does not start with one"),
    QT_TRANSLATE_NOOP("Quillmoor", "a quoted cell is not closed"),
    QT_TRANSLATE_NOOP("Quillmoor", "text after the closing quote of a cell"),
    QT_TRANSLATE_NOOP("Quillmoor", "the header names no id column"),
    QT_TRANSLATE_NOOP("Quillmoor", "the row has no id"),
    QT_TRANSLATE_NOOP("Quillmoor", "the file is UTF-16 text that is cut or damaged; save it as UTF-8"),
    QT_TRANSLATE_NOOP("Quillmoor", "there is no header row"),
};
// Those naming what they found, as core's patterns (csvReasonText()).
inline constexpr std::array<std::string_view, 5> CsvPatterns{
    QT_TRANSLATE_NOOP("Quillmoor", "the column %1 stands twice"),
    QT_TRANSLATE_NOOP("Quillmoor", "status %1 is neither a 16-bit integer nor national, nationals or club"),
    QT_TRANSLATE_NOOP("Quillmoor", "%1 %2 is not a 16-bit integer"),
    QT_TRANSLATE_NOOP("Quillmoor", "id %1 is not a whole number"),
    QT_TRANSLATE_NOOP("Quillmoor", "id %1 is outside 1..32767"),
};
// Kept apart from CsvPatterns because it needs a count for its plural. %n is the row's cells and
// %1 the header's: "the row has 5 cells, the header 6".
inline constexpr std::array<std::string_view, 1> CsvCountPatterns{
    QT_TRANSLATE_N_NOOP("Quillmoor", "the row has %n cells, the header %1"),
};

// The import's preview.
inline constexpr std::string_view PreviewTitle = QT_TRANSLATE_NOOP("Quillmoor", "Import preview");
// Only the number of changed records can steer the plural, so the number added is a plain %2. Fill
// %1 and %2 in one arg() call: in a chain, a "%2" inside the first text would be replaced too.
inline constexpr std::string_view PreviewSummary = QT_TRANSLATE_N_NOOP("Quillmoor", "%1 changes %Ln records and adds %2.");
// Separate from the menu's Import, whose mnemonic and dots do not belong here.
inline constexpr std::string_view PreviewImport = QT_TRANSLATE_NOOP("Quillmoor", "Import");
// The position in the array is what ties a title to its column, 0 for the record up to 5 for the
// new value. With the size fixed at 6, a seventh title does not compile, but a missing one would
// be empty without any error.
inline constexpr std::array<std::string_view, 6> PreviewTitles{
    QT_TRANSLATE_NOOP("Quillmoor", "Record"),
    QT_TRANSLATE_NOOP("Quillmoor", "ID"),
    QT_TRANSLATE_NOOP("Quillmoor", "Team"),
    QT_TRANSLATE_NOOP("Quillmoor", "Field"),
    QT_TRANSLATE_NOOP("Quillmoor", "Old"),
    QT_TRANSLATE_NOOP("Quillmoor", "New"),
};
inline constexpr std::string_view PreviewAdded = QT_TRANSLATE_NOOP("Quillmoor", "added");

} // namespace TableTexts

} // namespace quillmoor
