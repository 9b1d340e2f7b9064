#pragma once

#include "ArgumentPath.h"
#include "ContainerHeader.h"
#include "RelinkFormat.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::cli {

// The three forms a relink table file comes in, told apart by content.
enum class FileForm {
    Container,  // the game's: a 16-byte header, then a zlib stream
    ZlibStream, // a bare zlib stream
    Expanded,   // the table itself, as the editor's work folder holds it
};

// A table file as read: its records, and what is needed to write it back
// in the same form.
struct TableFile
{
    std::filesystem::path path;
    std::string name; // as the user gave it, for messages (VisibleText.h)
    FileForm form = FileForm::Expanded;
    zlibtool::ContainerHeader::Flags flags = zlibtool::ContainerHeader::WrittenFlags;
    RelinkHeader header; // of the expanded table, as read
    std::vector<RelinkRecord> records;
};

struct TableRead
{
    std::optional<TableFile> file;
    std::string reason; // why it could not be read, when `file` is empty
};

// Reads, expands and decodes a table file, refusing whatever the editor and
// its compression tool refuse, for the same reasons and within the tool's
// limits.
TableRead readTableFile(const std::string &name);

// Whether a file's contents are a table in one of its forms, by their
// first bytes; what is not may be a CSV patch.
bool looksLikeTable(const std::vector<std::uint8_t> &bytes);

// The same on bytes already read: a file's whole contents.
TableRead decodeTableFile(const std::string &name, const std::vector<std::uint8_t> &bytes);
// The same, expanding into `expanded`, whose memory a caller decoding one
// table after another hands on from each to the next: the records are
// copied out of it, and a fresh buffer for each would cost its pages anew.
TableRead decodeTableFile(const std::string &name, const std::vector<std::uint8_t> &bytes,
                          std::vector<std::uint8_t> &expanded);

// The file's bytes with `records`, in its form (a container keeps its flag
// bytes; compressed at the best level). Returns the reason on failure.
std::optional<std::string> encodeTableFile(const TableFile &file, const std::vector<RelinkRecord> &records,
                                           std::vector<std::uint8_t> &bytes);

// Replaces the file whole: a temporary file beside it, flushed, with the
// old file's mode, renamed over it, and the folder flushed after the
// rename. Returns the reason on failure.
std::optional<std::string> replaceFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes);

} // namespace quillmoor::cli
