#pragma once

#include "TeamListFile.h"

namespace quillmoor {

class TeamLists;

// The two team-catalogue operations, under the names the program's own
// description gives them: they use no record, only the window's lists.

// Fills the team list from the team list file; a missing or unreadable file
// leaves it empty. Returns what it found in the file.
TeamListStatus Addteam(TeamLists &lists);

// Selects, in the ID list, the ID of the selected team.
void IDtoTEAM(TeamLists &lists);

} // namespace quillmoor
