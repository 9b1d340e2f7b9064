#pragma once

#include "TeamListHost.h"

namespace quillmoor {

class ProgramFolder;
class RecordEditor;

// The table's team operations' way into the main window: the program's
// folders and the record editor's lists. Made before the document, which
// takes it, and given the folder and the editor once they exist.
class TeamListAdapter final : public TeamListHost
{
public:
    void attach(const ProgramFolder &folder, RecordEditor &editor);

    std::filesystem::path appDir() const override;
    std::filesystem::path teamListFile() const override;
    void clearTeamList() override;
    void appendTeams(const std::vector<std::u16string> &names) override;
    std::u16string selectedTeamText() const override;
    void selectIdText(const std::u16string &idText) override;
    std::u16string newIdText() const override;

private:
    const ProgramFolder *m_folder = nullptr;
    RecordEditor *m_editor = nullptr;
};

} // namespace quillmoor
