/*
 * Puts a record's position and status into words, counting positions from 1 and keeping the number
 * of a status that is neither 0 nor 1.
 */
#include "RecordText.h"

namespace quillmoor::cli {

std::string recordLabel(std::size_t position, const RelinkRecord &record)
{
    return "record " + std::to_string(position + 1) + " (ID " + std::to_string(record.ID) + ")";
}

std::string statusWord(std::int16_t status)
{
    if (status == 0)
        return "Nationals";
    if (status == 1)
        return "Club";
    return "Club (" + std::to_string(status) + ")";
}

} // namespace quillmoor::cli
