#include "ReplaceCheck.h"

#include "Catalogue.h"
#include "UserFile.h"

#include <cerrno>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillmoor::cli {

namespace {

namespace fs = std::filesystem;

std::string systemReason(const std::error_code &error)
{
    return error.message();
}

std::string hardLinksReason(std::uintmax_t links)
{
    const std::uintmax_t others = links - 1;
    if (others == 1)
        return std::string(tr("the file has 1 other name (hard links), which would keep the old table; "
                              "--break-hard-links replaces this name only"));
    return format(tr("the file has %1 other names (hard links), which would keep the old table; "
                     "--break-hard-links replaces this name only"),
                  {std::to_string(others)});
}

} // namespace

std::optional<std::string> checkReplaceable(const fs::path &path, bool breakHardLinks, fs::path &target)
{
    std::error_code error;
    target = path;
    if (fs::is_symlink(path, error)) {
        // The rename goes over the file the link names, in its folder.
        target = fs::canonical(path, error);
        if (error)
            return format(tr("the link leads to no file: %1"), {systemReason(error)});
    }
    // A rename would put a plain file where a pipe, a device or a folder
    // was: what is no regular file is never replaced.
    if (const std::error_code kind = notAFileReason(target); kind && kind.category() == notAFileCategory())
        return kind.message();
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

#ifdef _WIN32
    const fs::file_status status = fs::status(target, error);
    if (error)
        return systemReason(error);
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return std::string(tr("the file is read-only"));
    const std::uintmax_t links = fs::hard_link_count(target, error);
    if (!error && links > 1 && !breakHardLinks)
        return hardLinksReason(links);
    return std::nullopt;
#else
    struct stat file{};
    struct stat place{};
    if (::stat(target.c_str(), &file) != 0)
        return systemReason(std::error_code(errno, std::generic_category()));
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return format(tr("its folder cannot be written to: %1"), {systemReason(std::error_code(errno, std::generic_category()))});
    // No write bit at all counts as read-only for root too, who may write
    // anything: the owner meant the file to stay as it is.
    if ((file.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return std::string(tr("the file is read-only"));
    if (file.st_nlink > 1 && !breakHardLinks)
        return hardLinksReason(file.st_nlink);
    if (::stat(folder.c_str(), &place) != 0)
        return format(tr("its folder cannot be read: %1"), {systemReason(std::error_code(errno, std::generic_category()))});
    if (place.st_dev != file.st_dev)
        return std::string(tr("the file is mounted over its folder's disk, so a new file cannot be renamed over it"));
    return std::nullopt;
#endif
}

} // namespace quillmoor::cli
