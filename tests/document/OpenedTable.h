#pragma once

#include "QtPrinting.h"
#include "ScriptedConfirm.h"
#include "TestProgramFolder.h"
#include "RelinkDocument.h"

namespace quillmoor::test {

// Save's questions answered at once, for tests where none may matter.
inline bool answerNo(const QString &)
{
    return false;
}

inline bool answerYes(const QString &)
{
    return true;
}

// A user's file of sampleRecords() in a fresh program folder, opened by a
// document of that folder.
struct OpenedTable
{
    explicit OpenedTable(const QString &name = QStringLiteral("relink.bin"), const QString &root = {})
        : folder(InFolder{root}), name(name), path(folder.makeUserFile(name)), document(folder.appDir())
    {
        opened = document.open(path, name);
    }

    bool isValid() const { return folder.isValid() && !path.isEmpty() && opened.ok; }

    // Gives the second record the first sound 1510; the table becomes
    // editedRecords().
    bool edit() { return document.editValues(1, 0, 1510, 1600, 1); }

    static std::vector<RelinkRecord> editedRecords()
    {
        std::vector<RelinkRecord> edited = sampleRecords();
        edited[1].FirstValue = 1510;
        edited[1].ThreeValue = 1510; // follows the first sound
        return edited;
    }

    // The work copy of the user's file, which stays from Open to the next
    // successful Save.
    QStringList workCopyOnly() const { return {name}; }

    TestProgramFolder folder;
    QString name;
    QString path;
    RelinkDocument document;
    RelinkDocument::Result opened;
};

} // namespace quillmoor::test
