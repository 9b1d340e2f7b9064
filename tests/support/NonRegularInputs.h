#pragma once
// Paths that name no regular file, for the table every reader of a user's
// file is tried with: each must be refused at once with what the path is,
// never read without end nor waited on. POSIX only (FIFOs, /dev).
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace quillmoor::test {

struct NonRegularInput
{
    const char *name;
    // What the refusal says: "it is a named pipe, not a file" and so on.
    const char *reason;
    // Makes the input in `folder` and returns its path; empty when this
    // system cannot make it.
    std::filesystem::path (*make)(const std::filesystem::path &folder);
};

inline const std::vector<NonRegularInput> &nonRegularInputs()
{
    static const std::vector<NonRegularInput> inputs = {
        // A pipe nobody writes to: an open or a read that waits never ends.
        {"NamedPipe", "it is a named pipe, not a file",
         [](const std::filesystem::path &folder) {
             const std::filesystem::path path = folder / "pipe.bin";
             return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::filesystem::path();
         }},
        // Endless bytes whose reported size is 0.
        {"DevZero", "it is a device, not a file",
         [](const std::filesystem::path &) { return std::filesystem::path("/dev/zero"); }},
        {"Folder", "it is a folder, not a file",
         [](const std::filesystem::path &folder) {
             const std::filesystem::path path = folder / "folder.bin";
             std::filesystem::create_directory(path);
             return path;
         }},
        {"LinkToADevice", "it is a device, not a file",
         [](const std::filesystem::path &folder) {
             const std::filesystem::path path = folder / "device.bin";
             std::error_code error;
             std::filesystem::create_symlink("/dev/zero", path, error);
             return error ? std::filesystem::path() : path;
         }},
    };
    return inputs;
}

} // namespace quillmoor::test
