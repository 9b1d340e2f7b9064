/*
 * Captures the system's reason for a failed call and turns failures into text. That reason sits in
 * per-thread state, so lastSystemError() has to follow the failed call before another one
 * overwrites it.
 */
#include "ToolFailure.h"

#include <cerrno>

#ifdef _WIN32
#include <cstdlib>

#include "UserFile.h"
#endif

namespace quillmoor::zlibtool {

std::error_code lastSystemError()
{
#ifdef _WIN32
    if (_doserrno != 0)
        return windowsErrorCode(_doserrno);
#endif
    return std::error_code(errno, std::generic_category());
}

void clearSystemError()
{
    errno = 0;
#ifdef _WIN32
    _doserrno = 0;
#endif
}

std::string describe(const ToolFailure &failure)
{
    std::string text(toolErrorText(failure.error));
    if (!failure.cause)
        return text;
    return text + ": " + causeText(failure.cause);
}

std::string causeText(const std::error_code &cause)
{
    std::string reason = cause.message();
    // Some systems end their texts with a line break or put one inside.
    for (char &c : reason) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    // With only blanks left, npos + 1 wraps to 0 and everything is erased.
    reason.erase(reason.find_last_not_of(' ') + 1);
    return reason;
}

} // namespace quillmoor::zlibtool
