/*
 * Gives tests a private folder on disk and plain helpers to fill and inspect it. A TempDir makes
 * its folder when constructed and deletes it with all its content when destroyed, so it must
 * outlive the use of paths taken from it. The file helpers work on raw bytes and report no
 * failure.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace quillmoor::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir
{
public:
    TempDir()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path()
               / ("quillmoor-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        // The overload with an error code does not throw on a file system error, which would end
        // the program in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// A gtest case name made of the letters and digits of `what`.
inline std::string testName(std::string_view what)
{
    std::string name;
    for (char ch : what) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
            name.push_back(ch);
    }
    return name;
}

inline void writeFile(const std::filesystem::path &path, std::string_view bytes)
{
    // Binary mode keeps CR LF as given. The temporary stream closes at the end of the statement,
    // so the file can be read right after.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string readFile(const std::filesystem::path &path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace quillmoor::test
