#pragma once

#include <string_view>

namespace quillmoor {

// Why the last load of a table failed, for the window to tell the user in words.
enum class LoadError {
    None,
    NotFound,         // nothing exists at the path
    CannotOpen,       // exists but cannot be opened (a folder, no access)
    BadSignatureA,    // header field tests, in the order they are made
    BadSignatureB,
    BadDataOffset,
    BadSignatureC,
    BadReservedA,
    BadReservedB,
    BadReservedC,
    BadRecordCount,
    BadDataSize,
    NoRecords,        // DataSize declares no whole record
    Truncated,        // the file ends before the records its header declares
    ReadFailed,       // a read failed part-way
};

// A sentence for the user; empty for LoadError::None.
std::string_view describe(LoadError error);

} // namespace quillmoor
