#pragma once

#include "Catalogue.h"
#include "CsvReader.h"
#include "ToolFailure.h"

#include <array>
#include <string>
#include <string_view>

namespace quillmoor::cli {

// The reasons core gives, which the companion says after a file's name:
// marked here for the translation files, as core is free of their markers.
// A test holds each list to what core says.

// Why a table cannot be loaded (describe(LoadError)).
inline constexpr std::array<std::string_view, 12> LoadErrorReasons{
    QT_TRANSLATE_NOOP("quillmoor-cli", "The expanded file was not found."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "The expanded file could not be opened."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "This is not a relink table: its first signature is not 1."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "This is not a relink table: its second signature is not 8."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "This is not a relink table: its data offset is not 32."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "This is not a relink table: its third signature is not -16."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "This is not a relink table: a reserved header field is not 0."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "This is not a relink table: its record count is not positive."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "This is not a relink table: its data size is not positive."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "The relink table holds no records."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "The relink table is incomplete: the file ends before its last record."),
    QT_TRANSLATE_NOOP("quillmoor-cli", "The relink table could not be read."),
};

// Why a path is no file to read or replace (the messages of core's
// not-a-file and file-in-use errors).
inline constexpr std::array<std::string_view, 6> FileReasons{
    QT_TRANSLATE_NOOP("quillmoor-cli", "it is a folder, not a file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "it is a named pipe, not a file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "it is a device, not a file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "it is a socket, not a file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "it is not a plain file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "another program has the file open"),
};

// Why a file cannot be read or expanded (compression's ToolErrorTexts,
// without "no error", which is never said).
inline constexpr std::array<std::string_view, 17> ToolErrorReasons{
    QT_TRANSLATE_NOOP("quillmoor-cli", "the input file is empty"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the input is neither a compressed container nor a zlib stream"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the input ends inside its 16-byte container header"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the header claims an expanded size above the 64 MiB limit"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the zlib stream is damaged"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the zlib stream ends early"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the zlib stream is longer than the header says"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the expanded length differs from the header"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the expanded data exceeds the 64 MiB limit"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the input file is too large"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "cannot read the input file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "cannot remove the old output file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "cannot write the output file"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "compression failed"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the zlib inflater failed"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "not enough memory"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "unexpected failure"),
};

// Why a CSV patch cannot be read, where its reason names no cell.
inline constexpr std::array<std::string_view, 7> CsvReasons{
    QT_TRANSLATE_NOOP("quillmoor-cli", "a quote inside a cell that does not start with one"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "a quoted cell is not closed"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "text after the closing quote of a cell"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the header names no id column"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the row has no id"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "the file is UTF-16 text that is cut or damaged; save it as UTF-8"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "there is no header row"),
};

// Why a CSV patch cannot be read, naming what it found: core's patterns,
// which csvReasonText() fills in.
inline constexpr std::array<std::string_view, 5> CsvPatterns{
    QT_TRANSLATE_NOOP("quillmoor-cli", "the column %1 stands twice"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "status %1 is neither a 16-bit integer nor national, nationals or club"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "%1 %2 is not a 16-bit integer"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "id %1 is not a whole number"),
    QT_TRANSLATE_NOOP("quillmoor-cli", "id %1 is outside 1..32767"),
};
inline constexpr std::array<std::string_view, 1> CsvCountPatterns{
    QT_TRANSLATE_N_NOOP("quillmoor-cli", "the row has %n cells, the header %1"),
};

// A failure to read or expand a file in the language of the messages, with
// the system's reason it quotes.
std::string toolFailureText(const zlibtool::ToolFailure &failure);

// A CSV patch's reason in the language of the messages: its pattern
// translated and filled in, the cells it quotes as the file has them.
std::string csvReasonText(const CsvError &error);

} // namespace quillmoor::cli
