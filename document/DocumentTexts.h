#pragma once

#include "CsvReader.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <string_view>

namespace quillmoor {

// What the steps of Open and Save tell the user when they fail.
namespace DocumentTexts {

// Open.
inline constexpr std::string_view FileInWorkFolder =
    QT_TRANSLATE_NOOP("Quillmoor", "This file is in the program's work folder, which is emptied after each save. "
    "Copy it to another folder and open it from there.");
inline constexpr std::string_view WorkFolderMissing =
    QT_TRANSLATE_NOOP("Quillmoor", "The work folder is missing, so nothing can be opened or saved:");
inline constexpr std::string_view CopyFailed = QT_TRANSLATE_NOOP("Quillmoor", "The file could not be copied into the work folder:");
inline constexpr std::string_view StaleOutputStays =
    QT_TRANSLATE_NOOP("Quillmoor", "An old file in the work folder could not be deleted:");
inline constexpr std::string_view ToolMissing = QT_TRANSLATE_NOOP("Quillmoor", "The compression tool was not found:");
inline constexpr std::string_view ToolNotExecutable = QT_TRANSLATE_NOOP("Quillmoor", "The compression tool cannot be run:");
inline constexpr std::string_view ExpandFailed = QT_TRANSLATE_NOOP("Quillmoor", "The compression tool could not expand the file.");
inline constexpr std::string_view CompressFailed =
    QT_TRANSLATE_NOOP("Quillmoor", "The compression tool could not compress the table.");
inline constexpr std::string_view ToolTimedOut = QT_TRANSLATE_NOOP("Quillmoor", "It ran too long and was stopped.");
inline constexpr std::string_view ToolCrashed = QT_TRANSLATE_NOOP("Quillmoor", "It stopped abnormally.");
inline constexpr std::string_view ToolWroteNothing = QT_TRANSLATE_NOOP("Quillmoor", "The compression tool wrote no file:");
inline constexpr std::string_view NotLoaded = QT_TRANSLATE_NOOP("Quillmoor", "The file could not be opened as a relink table.");
inline constexpr std::string_view NoRecords = QT_TRANSLATE_NOOP("Quillmoor", "The file holds no records.");


// Save.
inline constexpr std::string_view SaveError = QT_TRANSLATE_NOOP("Quillmoor", "Error Save");
inline constexpr std::string_view CompressedCheckFailed =
    QT_TRANSLATE_NOOP("Quillmoor", "The compression tool's output did not expand back to the same table:");
inline constexpr std::string_view ReplaceFailed =
    QT_TRANSLATE_NOOP("Quillmoor", "The file could not be replaced; it is as it was before this save:");
inline constexpr std::string_view HardLinks =
    QT_TRANSLATE_N_NOOP("Quillmoor", "%1 has %n other names (hard links) on this disk. Saving gives this name the new table; "
    "the other names keep the old contents. Save anyway?");
inline constexpr std::string_view ChangedOnDisk =
    QT_TRANSLATE_NOOP("Quillmoor", "%1 has changed on disk since it was opened. Overwrite it?");
inline constexpr std::string_view NotAPlainFile =
    QT_TRANSLATE_NOOP("Quillmoor", "This is no longer a plain file (it is now a folder, a device or a pipe), so it was not "
    "overwritten:");
inline constexpr std::string_view SaveCancelled = QT_TRANSLATE_NOOP("Quillmoor", "The file was not saved.");
// Said after the changed-on-disk question is answered with no.
inline constexpr std::string_view NotSaved = QT_TRANSLATE_NOOP("Quillmoor", "%1 was not saved.");
// Names the folder of a failed write, after the reason.
inline constexpr std::string_view FolderLine = QT_TRANSLATE_NOOP("Quillmoor", "Folder:");

// A restored table written as a new file, compressed in-process.
inline constexpr std::string_view TableNotCompressed = QT_TRANSLATE_NOOP("Quillmoor", "The table could not be compressed.");

// The reasons core gives for a table it cannot load (describe(LoadError)),
// marked here for translation, as core is free of Qt.
inline constexpr std::array<std::string_view, 12> LoadErrorReasons{
    QT_TRANSLATE_NOOP("Quillmoor", "The expanded file was not found."),
    QT_TRANSLATE_NOOP("Quillmoor", "The expanded file could not be opened."),
    QT_TRANSLATE_NOOP("Quillmoor", "This is not a relink table: its first signature is not 1."),
    QT_TRANSLATE_NOOP("Quillmoor", "This is not a relink table: its second signature is not 8."),
    QT_TRANSLATE_NOOP("Quillmoor", "This is not a relink table: its data offset is not 32."),
    QT_TRANSLATE_NOOP("Quillmoor", "This is not a relink table: its third signature is not -16."),
    QT_TRANSLATE_NOOP("Quillmoor", "This is not a relink table: a reserved header field is not 0."),
    QT_TRANSLATE_NOOP("Quillmoor", "This is not a relink table: its record count is not positive."),
    QT_TRANSLATE_NOOP("Quillmoor", "This is not a relink table: its data size is not positive."),
    QT_TRANSLATE_NOOP("Quillmoor", "The relink table holds no records."),
    QT_TRANSLATE_NOOP("Quillmoor", "The relink table is incomplete: the file ends before its last record."),
    QT_TRANSLATE_NOOP("Quillmoor", "The relink table could not be read."),
};

// Why a path is no file to read, as core's reasonSentence() puts it.
inline constexpr std::array<std::string_view, 5> NotAFileReasons{
    QT_TRANSLATE_NOOP("Quillmoor", "It is a folder, not a file."),
    QT_TRANSLATE_NOOP("Quillmoor", "It is a named pipe, not a file."),
    QT_TRANSLATE_NOOP("Quillmoor", "It is a device, not a file."),
    QT_TRANSLATE_NOOP("Quillmoor", "It is a socket, not a file."),
    QT_TRANSLATE_NOOP("Quillmoor", "It is not a plain file."),
};

// Why a file that is there cannot be used now (Windows), as core's
// reasonSentence() puts it.
inline constexpr std::array<std::string_view, 1> FileInUseReasons{
    QT_TRANSLATE_NOOP("Quillmoor", "Another program has the file open."),
};

} // namespace DocumentTexts

// Every text users read is translated in this one context: the tables mark
// theirs with QT_TRANSLATE_NOOP("Quillmoor", ...), and those that say a count
// with QT_TRANSLATE_N_NOOP, where lupdate finds them.
inline constexpr char TextContext[] = "Quillmoor";

// A text of the tables as the user reads it, in the language in use (the
// English source when no translation has it). The texts are UTF-8 literals,
// so each ends in a NUL.
inline QString toQString(std::string_view text)
{
    return QCoreApplication::translate(TextContext, text.data());
}

// A text of the tables that says a count (QT_TRANSLATE_N_NOOP), in the form
// the language gives `count`, which stands for its %n or %Ln.
inline QString toQString(std::string_view text, qsizetype count)
{
    return QCoreApplication::translate(TextContext, text.data(), nullptr, int(count));
}

// A reason core gives, in the language in use where it is one of the
// reasons the tables mark (a reason put together from a file's contents
// stays as it is).
inline QString reasonText(const std::string &reason)
{
    return QCoreApplication::translate(TextContext, reason.c_str());
}

// A CSV text's reason in the language in use: core's pattern translated
// and filled in, the cells it quotes as the file has them.
inline QString csvReasonText(const CsvError &error)
{
    if (error.pattern.empty())
        return reasonText(error.reason);
    const std::string pattern(error.pattern);
    QString text = error.pattern.find("%n") == std::string_view::npos
                       ? QCoreApplication::translate(TextContext, pattern.c_str())
                       : QCoreApplication::translate(TextContext, pattern.c_str(), nullptr, int(error.count));
    QStringList arguments;
    for (const std::string &argument : error.arguments)
        arguments.append(QString::fromStdString(argument));
    // One pass, so that an argument's own % signs stay as they are.
    if (arguments.size() == 1)
        text = text.arg(arguments[0]);
    else if (arguments.size() >= 2)
        text = text.arg(arguments[0], arguments[1]);
    return text;
}

} // namespace quillmoor
