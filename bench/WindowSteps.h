#pragma once

// What the window benchmarks do to the main window: start it, let it
// settle, trigger its actions, and tell that Open filled its lists.
#include "ProgramInstallation.h"
#include "ReplacedDialogs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace quillmoor {
class frmMain;
}

namespace quillmoor::bench {

// Lets the window lay out and paint what has changed.
void settle();

std::unique_ptr<frmMain> shownWindow(const ProgramInstallation &installation);

void trigger(frmMain &window, const char *action);

bool listsFilled(const frmMain &window, std::int32_t records);

// From the chosen path to both lists filled and painted, in a window that
// has just started, as the first Open of a run.
void measureOpen(benchmark::State &state, ReplacedDialogs &services, const ProgramInstallation &installation,
                 std::int32_t records);

} // namespace quillmoor::bench
