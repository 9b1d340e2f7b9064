/*
 * Forwards the table's team operations to the record editor and the program's folders through two
 * pointers that attach() sets. Until then the paths and texts come back empty and the list
 * operations do nothing, so the document can be built with this object first.
 */
#include "TeamListAdapter.h"

#include "NativePath.h"
#include "ProgramFolder.h"
#include "RecordEditor.h"

namespace quillmoor {

void TeamListAdapter::attach(const ProgramFolder &folder, RecordEditor &editor)
{
    // Only the addresses are kept: the folder and the editor must outlive later calls made through
    // this object.
    m_folder = &folder;
    m_editor = &editor;
}

std::filesystem::path TeamListAdapter::appDir() const
{
    return m_folder ? toNativePath(m_folder->AppDir()) : std::filesystem::path();
}

std::filesystem::path TeamListAdapter::teamListFile() const
{
    return m_folder ? toNativePath(m_folder->teamList()) : std::filesystem::path();
}

void TeamListAdapter::clearTeamList()
{
    if (m_editor)
        m_editor->clearTeamList();
}

void TeamListAdapter::appendTeams(const std::vector<std::u16string> &names)
{
    if (m_editor)
        m_editor->appendTeams(names);
}

std::u16string TeamListAdapter::selectedTeamText() const
{
    return m_editor ? m_editor->selectedTeamText() : std::u16string();
}

void TeamListAdapter::selectIdText(const std::u16string &idText)
{
    if (m_editor)
        m_editor->selectIdText(idText);
}

std::u16string TeamListAdapter::newIdText() const
{
    return m_editor ? m_editor->newIdText() : std::u16string();
}

} // namespace quillmoor
