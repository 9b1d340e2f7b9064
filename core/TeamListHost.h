#pragma once

#include "TeamListFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor {

// What the table's team operations need of the main window: its team list,
// its ID list and its new-ID box. The window implements it; tests use a fake.
// Texts are UTF-16, as the window's controls hold them.
class TeamListHost
{
public:
    virtual ~TeamListHost() = default;

    // The program's own folder (the one that holds cfg/Teams.cfg).
    virtual std::filesystem::path appDir() const = 0;
    // The team list to read: cfg/Teams.cfg in the program's folder unless
    // the window knows a list of the user's own.
    virtual std::filesystem::path teamListFile() const { return teamListPath(appDir()); }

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

    // The new-ID box's text at the moment of the call.
    virtual std::u16string newIdText() const = 0;
};

} // namespace quillmoor
