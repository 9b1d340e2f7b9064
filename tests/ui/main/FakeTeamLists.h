/*
 * Lets code that works through TeamLists run without a window: folder and selectedTeam are inputs
 * that no override changes, while teams and idSelections hold what the calls left behind.
 */
#pragma once

#include "TeamListFile.h"
#include "TeamLists.h"

#include <string>
#include <vector>

namespace quillmoor::test {

// The window's lists as plain vectors; records every selection made.
class FakeTeamLists : public TeamLists
{
public:
    std::filesystem::path teamListFile() const override { return teamListPath(folder); }
    void clearTeamList() override { teams.clear(); }
    void appendTeams(const std::vector<std::u16string> &names) override
    {
        // Goes after the names already there, duplicates kept, so a reload needs clearTeamList()
        // first.
        teams.insert(teams.end(), names.begin(), names.end());
    }
    std::u16string selectedTeamText() const override { return selectedTeam; }
    void selectIdText(const std::u16string &idText) override { idSelections.push_back(idText); }

    std::filesystem::path folder;
    std::vector<std::u16string> teams;
    std::u16string selectedTeam;
    std::vector<std::u16string> idSelections;
};

} // namespace quillmoor::test
