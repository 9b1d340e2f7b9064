#include "UserFile.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillmoor {

namespace {

// A read asks for at most this much, so that a file far below the bound
// never costs a buffer of the bound's size.
constexpr std::size_t ReadPiece = 1 << 20;

class NotAFileCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "quillmoor.not-a-file"; }
    std::string message(int value) const override
    {
        switch (static_cast<NotAFile>(value)) {
        case NotAFile::Folder: return "it is a folder, not a file";
        case NotAFile::NamedPipe: return "it is a named pipe, not a file";
        case NotAFile::Device: return "it is a device, not a file";
        case NotAFile::Socket: return "it is a socket, not a file";
        case NotAFile::Other: break;
        }
        return "it is not a plain file";
    }
};

#ifdef _WIN32

std::error_code windowsError(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::make_error_code(std::errc::permission_denied);
    default:
        return std::error_code(static_cast<int>(code), std::system_category());
    }
}

// The kind of an open handle; an empty code for a file on a disk.
std::error_code kindOf(HANDLE handle)
{
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(handle, &info))
            return windowsError(GetLastError());
        if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return NotAFile::Folder;
        return {};
    }
    case FILE_TYPE_PIPE: return NotAFile::NamedPipe;
    case FILE_TYPE_CHAR: return NotAFile::Device;
    default: return NotAFile::Other;
    }
}

class Handle
{
public:
    explicit Handle(const std::filesystem::path &path)
        // Backup semantics let a folder be opened, to be named as one.
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr))
    {
    }
    ~Handle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

#else

std::error_code kindOfMode(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return {};
    case S_IFDIR: return NotAFile::Folder;
    case S_IFIFO: return NotAFile::NamedPipe;
    case S_IFCHR:
    case S_IFBLK: return NotAFile::Device;
    case S_IFSOCK: return NotAFile::Socket;
    default: return NotAFile::Other;
    }
}

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

#endif

// Reads with `readSome(into, size)` (bytes read, 0 at the end, -1 with
// `error` set) until the end or past `maxBytes`.
template <class ReadSome>
void readBounded(UserFileRead &result, std::size_t maxBytes, std::uint64_t reportedSize, ReadSome readSome)
{
    // A file that says it is too large is believed; one that says it is
    // small is not: the bytes read are counted against the bound.
    if (reportedSize > maxBytes) {
        result.tooLarge = true;
        return;
    }
    result.bytes.reserve(std::size_t(std::min<std::uint64_t>(reportedSize, maxBytes)) + 1);
    for (;;) {
        const std::size_t old = result.bytes.size();
        const std::size_t free = result.bytes.capacity() > old ? result.bytes.capacity() - old : ReadPiece;
        const std::size_t room = std::min({free, ReadPiece, maxBytes + 1 - old});
        result.bytes.resize(old + room);
        const long long got = readSome(result.bytes.data() + old, room);
        if (got < 0) {
            result.bytes.clear();
            return;
        }
        result.bytes.resize(old + std::size_t(got));
        if (result.bytes.size() > maxBytes) {
            result.tooLarge = true;
            result.bytes.clear();
            result.bytes.shrink_to_fit();
            return;
        }
        if (got == 0)
            return;
    }
}

} // namespace

const std::error_category &notAFileCategory()
{
    static const NotAFileCategory category;
    return category;
}

std::error_code make_error_code(NotAFile kind)
{
    return {static_cast<int>(kind), notAFileCategory()};
}

std::string reasonSentence(const std::error_code &reason)
{
    std::string text = reason.message();
    for (char &c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    text.erase(text.find_last_not_of(" .") + 1);
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = char(text.front() - 'a' + 'A');
    return text + ".";
}

#ifdef _WIN32

std::error_code notAFileReason(const std::filesystem::path &path)
{
    const Handle file(path);
    if (file.get() == INVALID_HANDLE_VALUE)
        return windowsError(GetLastError());
    return kindOf(file.get());
}

UserFileRead readUserFile(const std::filesystem::path &path, std::size_t maxBytes)
{
    UserFileRead result;
    const Handle file(path);
    if (file.get() == INVALID_HANDLE_VALUE) {
        result.error = windowsError(GetLastError());
        return result;
    }
    if ((result.error = kindOf(file.get())))
        return result;
    LARGE_INTEGER size{};
    GetFileSizeEx(file.get(), &size);
    readBounded(result, maxBytes, std::uint64_t(std::max<LONGLONG>(size.QuadPart, 0)),
                [&](std::uint8_t *into, std::size_t room) -> long long {
                    DWORD got = 0;
                    if (!ReadFile(file.get(), into, static_cast<DWORD>(room), &got, nullptr)) {
                        result.error = windowsError(GetLastError());
                        return -1;
                    }
                    return got;
                });
    return result;
}

#else

std::error_code notAFileReason(const std::filesystem::path &path)
{
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0)
        return lastError();
    return kindOfMode(status.st_mode);
}

UserFileRead readUserFile(const std::filesystem::path &path, std::size_t maxBytes)
{
    UserFileRead result;
    // Looked at first, so that a device is never opened at all (opening
    // some has effects); the descriptor is looked at again below, as the
    // path may change in between.
    if ((result.error = notAFileReason(path)))
        return result;
    // Non-blocking: should a pipe take the file's place meanwhile, the open
    // returns at once instead of waiting for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        result.error = errno == ENXIO ? make_error_code(NotAFile::Socket) : lastError();
        return result;
    }
    struct stat status{};
    if (::fstat(file.get(), &status) != 0) {
        result.error = lastError();
        return result;
    }
    if ((result.error = kindOfMode(status.st_mode)))
        return result;
    readBounded(result, maxBytes, std::uint64_t(std::max<off_t>(status.st_size, 0)),
                [&](std::uint8_t *into, std::size_t room) -> long long {
                    for (;;) {
                        const ssize_t got = ::read(file.get(), into, room);
                        if (got >= 0)
                            return got;
                        if (errno != EINTR) {
                            result.error = lastError();
                            return -1;
                        }
                    }
                });
    return result;
}

#endif

} // namespace quillmoor
