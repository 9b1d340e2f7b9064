#pragma once

#include "TeamLists.h"

namespace quillmoor {

class ProgramFolder;
class RecordEditor;

// The main window's lists as the team operations see them: the program's
// team list file and the record editor's team and ID lists.
class TeamListAdapter final : public TeamLists
{
public:
    TeamListAdapter(const ProgramFolder &folder, RecordEditor &editor) : m_folder(folder), m_editor(editor) {}

    std::filesystem::path teamListFile() const override;
    void clearTeamList() override;
    void appendTeams(const std::vector<std::u16string> &names) override;
    std::u16string selectedTeamText() const override;
    void selectIdText(const std::u16string &idText) override;

private:
    const ProgramFolder &m_folder;
    RecordEditor &m_editor;
};

} // namespace quillmoor
