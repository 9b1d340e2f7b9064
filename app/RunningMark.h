#pragma once

namespace quillmoor {

// While the editor runs it holds a named mutex on Windows, by which its
// installer and uninstaller see that it runs and ask to close it before they
// replace or remove files it has loaded. The system drops the mutex when the
// process ends, however it ends. Elsewhere it holds nothing.
class RunningMark
{
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    // The session's name and the Global\ one, which the installer of
    // another user's session sees too.
    void *m_session = nullptr;
    void *m_global = nullptr;
};

} // namespace quillmoor
