#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor {

// The main window's lists as the team operations (TeamCatalogue.h) use
// them: its team list and its ID list. The window's record editor gives
// them; tests use a fake. Texts are UTF-16, as the window's controls hold
// them.
class TeamLists
{
public:
    virtual ~TeamLists() = default;

    // The team list file to read: cfg/Teams.cfg in the program's folder
    // unless the window knows a list of the user's own.
    virtual std::filesystem::path teamListFile() const = 0;

    // Team list. Entries are added all at once: a list told of each entry
    // alone lays itself out and repaints for each.
    virtual void clearTeamList() = 0;
    virtual void appendTeams(const std::vector<std::u16string> &names) = 0;
    // Text of the selected team; empty when none is selected.
    virtual std::u16string selectedTeamText() const = 0;

    // ID list: selects the first entry whose text equals `idText`, which runs
    // the list's click handling as a user's click would. No such entry: the
    // selection stays as it is.
    virtual void selectIdText(const std::u16string &idText) = 0;
};

} // namespace quillmoor
