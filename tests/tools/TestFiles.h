#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace quillmoor::zlibtool::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return root; }

private:
    std::filesystem::path root;
};

// Both return an empty result when the file cannot be read; writeFile
// fails the current test when it cannot write.
Bytes readFile(const std::filesystem::path &path);
std::string readText(const std::filesystem::path &path);
void writeFile(const std::filesystem::path &path, const Bytes &bytes);

// The names of everything directly inside `folder`.
std::set<std::string> folderEntries(const std::filesystem::path &folder);

// The system's reason for a missing file as a program run from outside gives
// it: Windows' own words for a Windows build (Wine's, in English as the
// tests run it), the C library's elsewhere.
inline std::string missingFileReason(bool windowsProgram)
{
    return windowsProgram ? "File not found" : "No such file or directory";
}

} // namespace quillmoor::zlibtool::test
