/*
 * Makes paths from arguments; on Windows char8_t marks the bytes as UTF-8, not the local code
 * page.
 */
#include "ArgumentPath.h"

namespace quillmoor::cli {

std::filesystem::path pathFromArgument(const std::string &argument)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
#else
    return std::filesystem::path(argument);
#endif
}

} // namespace quillmoor::cli
