// The two team-catalogue operations of the relink table: they use none of
// its records, only the window's lists.
#include "Baza.h"

#include "NumberText.h"
#include "TeamListHost.h"
#include "TeamTable.h"

namespace quillmoor {

void Baza::Addteam()
{
    if (!m_host)
        return;
    m_host->clearTeamList();
    const TeamListRead read = readTeamListChecked(m_host->teamListFile());
    m_teamListStatus = read.status;
    m_host->appendTeams(read.items);
}

void Baza::IDtoTEAM()
{
    if (!m_host)
        return;
    // Every row is tried, also after a match: names that stand twice carry
    // the same ID, so the outcome is one ID whatever the order.
    for (const TeamRow &row : TeamTable) {
        if (m_host->selectedTeamText() == row.name)
            m_host->selectIdText(int16ToText(row.id));
    }
}

} // namespace quillmoor
