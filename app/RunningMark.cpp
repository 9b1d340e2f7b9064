/*
 * Holds two named mutexes from construction to destruction on Windows, and nothing elsewhere.
 */
#include "RunningMark.h"

#ifdef _WIN32
#include <windows.h>

#include <initializer_list>
#endif

namespace quillmoor {

#ifdef _WIN32
// A second instance opens the same mutexes, so each name lasts until its last handle closes.
RunningMark::RunningMark()
    : m_session(CreateMutexW(nullptr, FALSE, QUILLMOOR_RUNNING_MUTEX))
    , m_global(CreateMutexW(nullptr, FALSE, L"Global\\" QUILLMOOR_RUNNING_MUTEX))
{
}

RunningMark::~RunningMark()
{
    for (void *handle : {m_session, m_global}) {
        if (handle)
            CloseHandle(handle);
    }
}
#else
RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;
#endif

} // namespace quillmoor
