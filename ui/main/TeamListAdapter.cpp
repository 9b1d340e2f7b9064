/*
 * Forwards the list calls to the record editor and asks the program folder for the file's path on
 * each call, so no copy is kept here that could go stale.
 */
#include "TeamListAdapter.h"

#include "NativePath.h"
#include "ProgramFolder.h"
#include "RecordEditor.h"

namespace quillmoor {

std::filesystem::path TeamListAdapter::teamListFile() const
{
    return toNativePath(m_folder.teamList());
}

void TeamListAdapter::clearTeamList()
{
    m_editor.clearTeamList();
}

void TeamListAdapter::appendTeams(const std::vector<std::u16string> &names)
{
    m_editor.appendTeams(names);
}

std::u16string TeamListAdapter::selectedTeamText() const
{
    return m_editor.selectedTeamText();
}

void TeamListAdapter::selectIdText(const std::u16string &idText)
{
    m_editor.selectIdText(idText);
}

} // namespace quillmoor
