/*
 * Lets a test drive the table window's commands without a user. A test builds the fixture from a
 * list of records, queues paths in the chooser, triggers an action and then reads back the
 * document's records, the messages shown, the dialogs requested or the files written. The fakes
 * and the real objects share one temporary folder and live side by side in the fixture, whose
 * member order decides what exists when.
 */
#pragma once

// A table window over a document that holds records as if a file had been
// opened, with its shared commands, and the file chooser and message boxes
// replaced by fakes.

#include "CsvCommands.h"
#include "EditorActions.h"
#include "FileChooser.h"
#include "MessageBoxes.h"
#include "RelinkDocument.h"
#include "RelinkTableModel.h"
#include "TableWindow.h"

#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace quillmoor::test {

// Questions get their escape button as the answer and leave no trace; only what goes through show
// lands in shown.
class RecordingMessages final : public MessageBoxes
{
public:
    void show(QWidget *, const Message &message) override { shown.push_back(message); }
    Answer ask(QWidget *, const Question &question) override { return question.escapeButton; }
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
    std::vector<Message> shown;
};

// Answers each dialog with the next path; a cancel once they are used up.
class ScriptedChooser final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *, const FileChooserRequest &request) override
    {
        return answer(request, false);
    }
    std::optional<QString> chooseFileToSave(QWidget *, const FileChooserRequest &request) override
    {
        return answer(request, true);
    }
    std::deque<QString> answers;
    std::vector<std::pair<FileChooserRequest, bool>> requests; // and whether to save

private:
    std::optional<QString> answer(const FileChooserRequest &request, bool save)
    {
        // Stored before the script is looked at, so a dialog that ends as a cancel still counts as
        // a request.
        requests.emplace_back(request, save);
        if (answers.empty())
            return std::nullopt;
        QString path = answers.front();
        answers.pop_front();
        return path;
    }
};

inline RelinkRecord rec(std::int16_t id, std::int16_t status, std::int16_t first, std::int16_t second,
                        std::int16_t other)
{
    RelinkRecord r;
    r.ID = id;
    r.Pole = status;
    r.FirstValue = first;
    r.TwoValue = second;
    r.ThreeValue = other;
    // Derived from the id to tell rows apart: id 21 gives Pole3 -21 and Pole9 21000.
    r.Pole3 = std::int16_t(-id);
    r.Pole9 = 1000 * id;
    return r;
}

// The table window tests' table: AUSTRIA, ENGLAND, no team, BELGIUM.
inline std::vector<RelinkRecord> tableRecords()
{
    return {rec(21, 0, 1510, 1620, 1510), rec(5, 1, 30, 40, 30), rec(4000, 2, 7, 8, 7), rec(9, 0, 11, 12, 11)};
}

struct TableFixture
{
    explicit TableFixture(std::vector<RelinkRecord> records)
    {
        document.openRecords(std::move(records), QStringLiteral("relink.bin"));
        actions.addTo(window);
    }
    const std::vector<RelinkRecord> &records() const { return document.table().Records(); }
    QString path(const QString &name) const { return folder.filePath(name); }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path(name);
    }

    // Members are built in this order and destroyed in reverse. The folder precedes the document
    // that takes its path, each fake precedes the guard given its address, and the window goes
    // first at the end.
    QTemporaryDir folder;
    RecordingMessages messages;
    ScriptedChooser chooser;
    MessageBoxSeam::Guard messageGuard{&messages};
    FileChooserSeam::Guard chooserGuard{&chooser};
    RelinkDocument document{folder.path()};
    RelinkTableModel model{document};
    CsvCommands csv{document};
    EditorActions actions{document, csv};
    TableWindow window{model};
};

} // namespace quillmoor::test
