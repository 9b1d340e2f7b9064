#pragma once

#include "LoadError.h"
#include "RelinkFormat.h"

#include <cstdint>

namespace quillmoor {

// The header's tests in the order they are made: the first that fails names
// the error; LoadError::None when all pass. The file load and the in-memory
// decoder share them, so both refuse a table for the same reason.
LoadError checkRelinkHeader(const RelinkHeader &header);

// DataSize / 48, a half going to the even neighbour (24 gives 0, 72 gives 2).
std::int64_t relinkRecordCountFor(std::int32_t dataSize);

} // namespace quillmoor
