#include "UserFile.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "WindowsHandle.h"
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

class FileInUseCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "quillmoor.file-in-use"; }
    std::string message(int) const override { return "another program has the file open"; }
    std::error_condition default_error_condition(int) const noexcept override
    {
        // Code that asks only whether it may use the file hears "no".
        return std::errc::permission_denied;
    }
};

#ifdef _WIN32

// Windows' own words for its error codes, in the user's language, as UTF-8
// and without the full stop and line break they end in (as strerror's
// texts are). Each code stands for the condition portable code asks about.
class WindowsReasonCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "quillmoor.windows"; }
    std::string message(int value) const override
    {
        wchar_t *text = nullptr;
        const auto format = [&](DWORD language) {
            return FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                      | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, DWORD(value), language, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
        };
        // The language the user reads Windows in; any the system has for
        // this code when it has none in that one.
        DWORD length = format(GetUserDefaultUILanguage());
        if (length == 0)
            length = format(0);
        std::wstring wide = length == 0 ? std::wstring() : std::wstring(text, length);
        LocalFree(text);
        wide.erase(wide.find_last_not_of(L" .\r\n") + 1);
        if (wide.empty())
            return std::system_category().message(value);
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
        std::string utf8(std::size_t(std::max(size, 0)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), size, nullptr, nullptr);
        return utf8;
    }
    std::error_condition default_error_condition(int value) const noexcept override
    {
        switch (value) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return std::errc::no_such_file_or_directory;
        case ERROR_ACCESS_DENIED:
            return std::errc::permission_denied;
        case ERROR_DIRECTORY:
            return std::errc::not_a_directory;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::errc::no_space_on_device;
        default:
            return std::system_category().default_error_condition(value);
        }
    }
};

std::error_code windowsError(DWORD code)
{
    return windowsErrorCode(code);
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

// `path` opened for reading, sharing all; backup semantics let a folder be
// opened, to be named as one.
HANDLE openForReading(const std::filesystem::path &path)
{
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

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

const std::error_category &fileInUseCategory()
{
    static const FileInUseCategory category;
    return category;
}

std::error_code make_error_code(FileInUse kind)
{
    return {static_cast<int>(kind), fileInUseCategory()};
}

bool isReservedDeviceName(const std::filesystem::path &path)
{
#ifdef _WIN32
    // The device namespace names devices, but for named pipes (\\.\pipe\,
    // told as such once opened) and a drive's files (\\.\C:\).
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    std::wstring whole = path.native();
    if (whole.size() >= 4 && separator(whole[0]) && separator(whole[1]) && whole[2] == L'.' && separator(whole[3])) {
        std::wstring rest = whole.substr(4);
        for (wchar_t &c : rest) {
            if (c >= L'a' && c <= L'z')
                c = wchar_t(c - L'a' + L'A');
        }
        const bool pipe = rest.size() > 5 && rest.starts_with(L"PIPE") && separator(rest[4]);
        const bool drive = rest.size() >= 3 && rest[1] == L':' && separator(rest[2]);
        if (!pipe && !drive)
            return true;
    }
    // The name up to its first dot or colon, without the blanks Windows
    // drops at its end: "nul.csv", "Con ", "COM1:" are the devices too.
    std::wstring name = path.filename().native();
    name.erase(std::min(name.find_first_of(L".:"), name.size()));
    name.erase(name.find_last_not_of(L' ') + 1);
    for (wchar_t &c : name) {
        if (c >= L'a' && c <= L'z')
            c = wchar_t(c - L'a' + L'A');
    }
    for (const wchar_t *device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
        if (name == device)
            return true;
    }
    // COM0 to COM9 and LPT0 to LPT9, and with the superscript digits 1 to 3.
    if (name.size() == 4 && (name.starts_with(L"COM") || name.starts_with(L"LPT"))) {
        const wchar_t digit = name[3];
        return (digit >= L'0' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
    }
    return false;
#else
    (void)path;
    return false;
#endif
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

const std::error_category &windowsReasonCategory()
{
    static const WindowsReasonCategory category;
    return category;
}

std::error_code windowsErrorCode(unsigned long code)
{
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
        return FileInUse::ByAnotherProgram;
    return std::error_code(static_cast<int>(code), windowsReasonCategory());
}

std::error_code notAFileReason(const std::filesystem::path &path)
{
    // Opening some devices has effects (a serial port, a console).
    if (isReservedDeviceName(path))
        return NotAFile::Device;
    const WindowsHandle file(openForReading(path));
    if (file.get() == INVALID_HANDLE_VALUE)
        return windowsError(GetLastError());
    return kindOf(file.get());
}

UserFileRead readUserFile(const std::filesystem::path &path, std::size_t maxBytes)
{
    UserFileRead result;
    if (isReservedDeviceName(path)) {
        result.error = NotAFile::Device;
        return result;
    }
    const WindowsHandle file(openForReading(path));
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
