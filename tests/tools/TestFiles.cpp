/*
 * Gives the tests self-removing temporary folders, whole-file reads and writes, and folder
 * listings to compare before and after a run.
 */
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quillmoor::zlibtool::test {

TempDir::TempDir()
{
    // mkdtemp replaces the six X in place, so the buffer must be writable and holds the real name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zlibtool-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot create a temporary folder";
    root = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code form reports file system errors without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(root, ignored);
}

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string readText(const std::filesystem::path &path)
{
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void writeFile(const std::filesystem::path &path, const Bytes &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // check below.
    file.close();
    ASSERT_TRUE(file) << "cannot write " << path;
}

std::set<std::string> folderEntries(const std::filesystem::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace quillmoor::zlibtool::test
