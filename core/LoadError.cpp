/*
 * Maps each load error to a fixed English sentence for the user. The views point at string
 * literals, so they stay valid for the whole run and need no copy.
 */
#include "LoadError.h"

namespace quillmoor {

std::string_view describe(LoadError error)
{
    // There is no default case, so compilers can warn when a new enumerator has no sentence.
    switch (error) {
    case LoadError::None: return {};
    case LoadError::NotFound: return "The expanded file was not found.";
    case LoadError::CannotOpen: return "The expanded file could not be opened.";
    case LoadError::BadSignatureA:
        return "This is not a relink table: its first signature is not 1.";
    case LoadError::BadSignatureB:
        return "This is not a relink table: its second signature is not 8.";
    case LoadError::BadDataOffset:
        return "This is not a relink table: its data offset is not 32.";
    case LoadError::BadSignatureC:
        return "This is not a relink table: its third signature is not -16.";
    // The three reserved fields share one sentence; only the enumerator tells which of them
    // failed.
    case LoadError::BadReservedA:
    case LoadError::BadReservedB:
    case LoadError::BadReservedC:
        return "This is not a relink table: a reserved header field is not 0.";
    case LoadError::BadRecordCount:
        return "This is not a relink table: its record count is not positive.";
    case LoadError::BadDataSize:
        return "This is not a relink table: its data size is not positive.";
    case LoadError::NoRecords: return "The relink table holds no records.";
    case LoadError::Truncated:
        return "The relink table is incomplete: the file ends before its last record.";
    case LoadError::ReadFailed: return "The relink table could not be read.";
    }
    // Reached only by a value that matches no case, such as a cast integer.
    return "The relink table could not be read.";
}

} // namespace quillmoor
