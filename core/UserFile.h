#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace quillmoor {

// How every part of the program reads a file the user named: a table, a CSV
// patch, a sound. What is not a regular file (a named pipe, a device, a
// folder, a socket) is refused before anything is read from it, so that a
// pipe with no writer cannot block and a device cannot fill the memory; the
// bound counts the bytes read, not the size the system reports.

// What a path names, when it is not a regular file.
enum class NotAFile {
    Folder = 1,
    NamedPipe,
    Device,
    Socket,
    Other,
};

// The category of NotAFile reasons: message() is "it is a named pipe, not
// a file" and so on.
const std::error_category &notAFileCategory();
std::error_code make_error_code(NotAFile kind);

// A file that is there but that another program holds open without letting
// others share it (Windows): message() is "another program has the file
// open", so that the user looks for that program, not at permissions.
enum class FileInUse {
    ByAnotherProgram = 1,
};
std::error_code make_error_code(FileInUse kind);

// Whether `path` names one of Windows' devices by a reserved name (NUL, CON,
// AUX, PRN, COM1, LPT1 and the like, in any letter case, with any
// extension, in any folder) or through the device namespace (\\.\): such a
// name is a device wherever it stands, and is never opened. Always false
// elsewhere, where these are plain names.
bool isReservedDeviceName(const std::filesystem::path &path);

struct UserFileRead
{
    std::vector<std::uint8_t> bytes;
    // Set when nothing was read: the system's reason (a missing file is
    // no_such_file_or_directory), or a NotAFile one.
    std::error_code error;
    // Longer than the bound: nothing kept, no more than bound + 1 bytes read.
    bool tooLarge = false;

    bool ok() const { return !error && !tooLarge; }
};

UserFileRead readUserFile(const std::filesystem::path &path, std::size_t maxBytes);

#ifdef _WIN32
// A Windows error code (GetLastError) as the reasons here give it: a file
// held open by another program as FileInUse, any other code in Windows' own
// words in the user's language (UTF-8), standing for the portable condition
// (a missing file is no_such_file_or_directory, a refusal permission_denied).
std::error_code windowsErrorCode(unsigned long code);
const std::error_category &windowsReasonCategory();
#endif

// What `path` names when it is not a regular file, without opening it; an
// empty code for a regular file, the system's reason when it cannot be told.
std::error_code notAFileReason(const std::filesystem::path &path);

// A reason as a sentence for a window: "It is a named pipe, not a file."
std::string reasonSentence(const std::error_code &reason);

} // namespace quillmoor

template <>
struct std::is_error_code_enum<quillmoor::NotAFile> : std::true_type
{
};

template <>
struct std::is_error_code_enum<quillmoor::FileInUse> : std::true_type
{
};
