/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "ScratchFolder.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace quillmoor::bench {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real folder name.
    if (!::mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("cannot make a scratch folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace quillmoor::bench
