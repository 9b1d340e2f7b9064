#pragma once

#include "ToolError.h"

#include <string>
#include <system_error>

namespace quillmoor::zlibtool {

// Why a step failed: the tool's reason and, when a read or write of the
// system failed, the system's own reason (errno), so that a full disk is
// called just that.
struct ToolFailure
{
    ToolError error = ToolError::None;
    std::error_code cause;

    ToolFailure() = default;
    ToolFailure(ToolError toolError, std::error_code systemCause = {})
        : error(toolError), cause(systemCause)
    {
    }

    bool failed() const { return error != ToolError::None; }
};

// The reason left by the C library call that just failed: on Windows the
// system's own code where the call kept one (_doserrno), so that the reason
// is in Windows' words; errno otherwise.
std::error_code lastSystemError();

// Forgets the last reason, before a call whose failure lastSystemError()
// is to tell.
void clearSystemError();

// "cannot write the output file: No space left on device"; the tool's text
// alone when there is no system reason. Always one line.
std::string describe(const ToolFailure &failure);
// The system's text of `cause`, on one line.
std::string causeText(const std::error_code &cause);

} // namespace quillmoor::zlibtool
