/*
 * Names this process's temporary files and clears away those of processes that have ended. The
 * process number inside the name is the link between the two halves: temporaryFilePrefix puts it
 * in, processOf reads it back, and processRuns asks the system about it. When in doubt, the file
 * stays.
 */
#include "LeftoverFiles.h"

#include <charconv>
#include <cerrno>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace quillmoor::cli {

namespace {

constexpr std::string_view Stem = ".quillmoor-cli-";
constexpr std::string_view Suffix = ".tmp";
constexpr std::size_t RandomDigits = 16;

unsigned long currentProcess()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// Must not be asked about 0, which kill() takes as the caller's own process group; the caller
// rules that out first.
bool processRuns(unsigned long id)
{
#ifdef _WIN32
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    // This error means no process has the number. Other failures, such as denied access, count as
    // running.
    if (process == nullptr)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    // A process that has ended can still be opened while someone holds a handle to it, so a wait
    // of zero time tells whether it has finished.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    // EPERM: it runs, as another user.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
#endif
}

// The process number in a name made by temporaryFilePrefix(); 0 for any
// other name.
unsigned long processOf(std::string_view name)
{
    if (!name.starts_with(Stem) || !name.ends_with(Suffix))
        return 0;
    name.remove_prefix(Stem.size());
    name.remove_suffix(Suffix.size());
    // ".quillmoor-cli-4711-0123456789abcdef.tmp" is down to "4711-0123456789abcdef" here, with the
    // dash at 4 and 16 digits after it.
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || name.size() - dash - 1 != RandomDigits)
        return 0;
    unsigned long id = 0;
    // The number must fill the whole part before the dash; no digits, stray letters or an overflow
    // give 0.
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, id);
    if (error != std::errc() || end != name.data() + dash)
        return 0;
    for (const char c : name.substr(dash + 1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return 0;
    }
    return id;
}

} // namespace

const std::string &temporaryFilePrefix()
{
    static const std::string prefix = std::string(Stem) + std::to_string(currentProcess()) + "-";
    return prefix;
}

void removeLeftoverTemporaryFiles(const std::filesystem::path &folder)
{
    std::error_code error;
    // The folder part of a bare file name is empty, which stands for the current folder.
    std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error);
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const unsigned long id = processOf(name);
        std::error_code ignored;
        if (id != 0 && id != currentProcess() && entry->is_regular_file(ignored) && !processRuns(id))
            std::filesystem::remove(entry->path(), ignored);
    }
}

} // namespace quillmoor::cli
