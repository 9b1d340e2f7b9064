#pragma once

#include <filesystem>

namespace quillmoor::zlibtool {

// What a replacement keeps of the file it replaces, and what makes it last.
// Each returns 0, or the errno of the step that failed.

// Gives the new file `fd` the permission bits of `from`, and its owner and
// group where the process may set them (POSIX; nothing on Windows). The
// owner goes first, since a change of owner clears the set-ID bits. 0 when
// `from` is gone.
int keepModeAndOwner(int fd, const std::filesystem::path &from);

// Gives the closed new file `file` the hidden, system and archive
// attributes of `from`, which Windows keeps beside the rights (nothing
// elsewhere, where the mode is the whole of it). 0 when `from` is gone.
int keepAttributes(const std::filesystem::path &file, const std::filesystem::path &from);

// Flushes the folder of `file` to the disk after a rename into it, which is
// in the folder's entries: until they reach the disk, a power cut may bring
// back the old name. NTFS puts a rename in its journal itself.
int syncFolderOf(const std::filesystem::path &file);

} // namespace quillmoor::zlibtool
