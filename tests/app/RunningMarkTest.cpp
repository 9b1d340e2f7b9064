// The installer finds the editor running by the mutex it holds: by its
// session's name and by its Global\ name, until the mark is gone.
#include "RunningMark.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

namespace {

// Whether the installer's look (OpenMutexW with SYNCHRONIZE) finds `name`.
bool installerFinds(const wchar_t *name)
{
    HANDLE handle = OpenMutexW(SYNCHRONIZE, FALSE, name);
    if (!handle)
        return false;
    CloseHandle(handle);
    return true;
}

TEST(RunningMark, IsFoundByBothNamesWhileItLivesAndNotAfter)
{
    const wchar_t *names[] = {QUILLMOOR_RUNNING_MUTEX, L"Global\\" QUILLMOOR_RUNNING_MUTEX};
    std::optional<quillmoor::RunningMark> mark;
    mark.emplace();
    for (const wchar_t *name : names)
        EXPECT_TRUE(installerFinds(name)) << (name == names[0] ? "session name" : "Global\\ name");
    mark.reset();
    for (const wchar_t *name : names)
        EXPECT_FALSE(installerFinds(name));
}

} // namespace
