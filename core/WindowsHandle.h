#pragma once

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace quillmoor {

// A handle of the system's (a file, a process), closed when it goes. Both
// of the system's ways of saying "no handle" (INVALID_HANDLE_VALUE from
// CreateFileW, null from OpenProcess) hold nothing.
class WindowsHandle
{
public:
    explicit WindowsHandle(HANDLE handle) : m_handle(handle) {}
    ~WindowsHandle()
    {
        if (valid())
            CloseHandle(m_handle);
    }
    WindowsHandle(const WindowsHandle &) = delete;
    WindowsHandle &operator=(const WindowsHandle &) = delete;

    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }

private:
    HANDLE m_handle;
};

} // namespace quillmoor

#endif
