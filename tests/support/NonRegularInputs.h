#pragma once
// Paths that name no regular file, for the table every reader of a user's
// file is tried with: each must be refused at once with what the path is,
// never read without end nor waited on. On Windows the pipe is one of the
// system's named pipes, the device NUL, and a link to a device cannot be
// made (the path is empty: the test skips).
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#endif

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
#ifdef _WIN32
             // Pipes live in the system's own folder of them, not in `folder`;
             // this one lasts as long as the test program.
             static int made = 0;
             const std::filesystem::path path = L"\\\\.\\pipe\\quillmoor-test-"
                 + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made);
             // Each open by a reader takes one instance: a few are waiting.
             for (int instance = 0; instance < 8; ++instance) {
                 if (CreateNamedPipeW(path.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                      PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr)
                     == INVALID_HANDLE_VALUE)
                     return std::filesystem::path();
             }
             (void)folder;
             return path;
#else
             const std::filesystem::path path = folder / "pipe.bin";
             return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::filesystem::path();
#endif
         }},
        // Endless bytes whose reported size is 0.
        {"DevZero", "it is a device, not a file",
         [](const std::filesystem::path &) {
#ifdef _WIN32
             return std::filesystem::path(L"\\\\.\\NUL");
#else
             return std::filesystem::path("/dev/zero");
#endif
         }},
        {"Folder", "it is a folder, not a file",
         [](const std::filesystem::path &folder) {
             const std::filesystem::path path = folder / "folder.bin";
             std::filesystem::create_directory(path);
             return path;
         }},
        {"LinkToADevice", "it is a device, not a file",
         [](const std::filesystem::path &folder) {
#ifdef _WIN32
             // Windows links lead to files and folders only.
             (void)folder;
             return std::filesystem::path();
#else
             const std::filesystem::path path = folder / "device.bin";
             std::error_code error;
             std::filesystem::create_symlink("/dev/zero", path, error);
             return error ? std::filesystem::path() : path;
#endif
         }},
    };
    return inputs;
}

} // namespace quillmoor::test
