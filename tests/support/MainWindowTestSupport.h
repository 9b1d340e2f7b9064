#pragma once

// Fakes for the platform services and the window's lists as the user sees
// them, for the tests of the main window; its program folder is a
// TestProgramFolder, with the real compression tool.

#include "FileChooser.h"
#include "MessageBoxes.h"
#include "RelinkFormat.h"
#include "RelinkTestFiles.h"
#include "ShellOpen.h"
#include "TestProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace quillmoor::test {

// Records every message and question; questions are answered from a
// script, and by their escape button once it is used up.
class RecordingMessages final : public MessageBoxes
{
public:
    void show(QWidget *, const Message &message) override { shown.push_back(message); }
    Answer ask(QWidget *, const Question &question) override
    {
        asked.push_back(question);
        if (answers.empty())
            return question.escapeButton;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
    std::vector<Message> shown;
    std::vector<Question> asked;
    std::deque<Answer> answers;
};

// Answers the file dialogs (open and save alike) from a script: a null
// QString is a cancel, and so is every call once the script is used up.
// `onAnswer`, when set, runs with each chosen path just before the dialog
// returns it, as when the file changes while the dialog closes.
class ScriptedChooser final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *, const FileChooserRequest &request) override
    {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isNull())
            return std::nullopt;
        if (onAnswer)
            onAnswer(answer);
        return answer;
    }
    // Saving takes its answers from the same script.
    std::optional<QString> chooseFileToSave(QWidget *parent, const FileChooserRequest &request) override
    {
        return chooseFileToOpen(parent, request);
    }
    std::deque<QString> answers;
    std::vector<FileChooserRequest> requests;
    std::function<void(const QString &)> onAnswer;
};

class RecordingShell final : public ShellOpen
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return false; // as on a system with no browser
    }
    QList<QUrl> opened;
};

// All three fakes in place for one test.
struct FakeServices
{
    RecordingMessages messages;
    ScriptedChooser chooser;
    RecordingShell shell;
    MessageBoxSeam::Guard messageGuard{&messages};
    FileChooserSeam::Guard chooserGuard{&chooser};
    ShellOpenSeam::Guard shellGuard{&shell};
};

// The window's lists as the user sees them: an entry is a row of the list's
// model in the column the list shows (the ID list is a view of the table
// model, the team list a plain list).
inline QModelIndex entryAt(const QListView *list, int row)
{
    return list->model()->index(row, list->modelColumn());
}

inline int entryCount(const QListView *list)
{
    return list->model()->rowCount();
}

inline QStringList entries(const QListView *list)
{
    QStringList result;
    for (int row = 0; row < entryCount(list); ++row)
        result.append(entryAt(list, row).data().toString());
    return result;
}

inline QModelIndexList selectedEntries(const QListView *list)
{
    return list->selectionModel()->selectedIndexes();
}

inline QString selectedText(const QListView *list)
{
    const QModelIndexList selected = selectedEntries(list);
    return selected.isEmpty() ? QString() : selected.constFirst().data().toString();
}

// A user's click on the first entry that reads `entry`.
inline void clickEntry(QListView *list, const QString &entry)
{
    const int row = int(entries(list).indexOf(entry));
    QVERIFY2(row >= 0, qPrintable(entry));
    list->scrollTo(entryAt(list, row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entryAt(list, row)).center());
}

inline std::vector<RelinkRecord> decodeTable(const QByteArray &bytes)
{
    std::vector<RelinkRecord> records;
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    for (qsizetype at = qsizetype(relink::HeaderSize); at + qsizetype(relink::RecordSize) <= bytes.size();
         at += qsizetype(relink::RecordSize))
        records.push_back(relink::decodeRecord(data + at));
    return records;
}

} // namespace quillmoor::test
