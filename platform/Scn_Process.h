#pragma once

#include "ProcessRunner.h"

namespace quillmoor {

// The process runner under the names the program's own description gives
// it: a thin call onto ProcessRunner.
class Scn_Process : public ProcessRunner
{
public:
    ProcessOutcome Run_Process(const QString &program, const QStringList &arguments,
                               int WindowStyle = HiddenWindowStyle)
    {
        return run(program, arguments, WindowStyle);
    }
};

} // namespace quillmoor
