#include "TeamCatalogue.h"

#include "NumberText.h"
#include "TeamLists.h"
#include "TeamTable.h"

namespace quillmoor {

TeamListStatus Addteam(TeamLists &lists)
{
    lists.clearTeamList();
    const TeamListRead read = readTeamListChecked(lists.teamListFile());
    lists.appendTeams(read.items);
    return read.status;
}

void IDtoTEAM(TeamLists &lists)
{
    // Every row is tried, also after a match: names that stand twice carry
    // the same ID, so the outcome is one ID whatever the order.
    for (const TeamRow &row : TeamTable) {
        if (lists.selectedTeamText() == row.name)
            lists.selectIdText(int16ToText(row.id));
    }
}

} // namespace quillmoor
