#pragma once

#ifndef QUILLMOOR_EXE_SUFFIX
#ifdef _WIN32
#define QUILLMOOR_EXE_SUFFIX ".exe"
#else
#define QUILLMOOR_EXE_SUFFIX ""
#endif
#endif

// Fakes for the platform services and a throw-away program folder, for the
// main window's tests. The compression tool in the folder is the real one.

#include "FileChooser.h"
#include "MessageBoxes.h"
#include "RelinkFormat.h"
#include "RelinkTestFiles.h"
#include "ShellOpen.h"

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

// A program folder: the real tool in zlib/, the work folder zlib/temp/, a
// team list in cfg/Teams.cfg (Windows-1250, CR LF), and a folder with
// spaces in its name for the user's files.
class TestProgramFolder
{
public:
    explicit TestProgramFolder(const QByteArray &teamsCfg = defaultTeams())
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("zlib/temp"));
        root.mkpath(QStringLiteral("cfg"));
        root.mkpath(QStringLiteral("user files"));
        root.mkpath(QStringLiteral("scratch"));
        QFile::copy(QStringLiteral(QUILLMOOR_ZLIBTOOL), tool());
        writeAll(root.filePath(QStringLiteral("cfg/Teams.cfg")), teamsCfg);
    }

    static QByteArray defaultTeams()
    {
        return "AUSTRIA\r\nENGLAND\r\nARGENTINA\r\nARSENAL FC\r\nSPORTING GIJON\r\nSPORTING\r\n"
               "UNLISTED TEAM\r\n";
    }

    bool isValid() const { return m_root.isValid() && QFile::exists(tool()); }
    QString appDir() const { return m_root.path() + QLatin1Char('/'); }
    QString workFolder() const { return appDir() + QStringLiteral("zlib/temp/"); }
    QString tool() const { return appDir() + QStringLiteral("zlib/zlibtool" QUILLMOOR_EXE_SUFFIX); }
    QString userFile(const QString &name) const { return appDir() + QStringLiteral("user files/") + name; }

    // Writes the compressed form of `records` as the user's file `name`;
    // returns its path, or empty when the tool failed.
    QString makeUserFile(const QString &name, const std::vector<RelinkRecord> &records) const
    {
        return makeCompressed(name, relinkTable(records));
    }

    QString makeCompressed(const QString &name, const QByteArray &expanded) const
    {
        const QString plain = appDir() + QStringLiteral("scratch/") + name;
        if (!writeAll(plain, expanded) || !runTool({plain}))
            return {};
        const QString target = userFile(name);
        QFile::remove(target);
        return QFile::rename(plain + QStringLiteral(".zlib"), target) ? target : QString();
    }

    // The expanded bytes of a compressed file, by the real tool.
    QByteArray expand(const QString &compressed) const
    {
        const QString copy = appDir() + QStringLiteral("scratch/expanded-copy");
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral(".unzlib"));
        if (!QFile::copy(compressed, copy) || !runTool({copy, QStringLiteral("-d")}))
            return {};
        return readAll(copy + QStringLiteral(".unzlib"));
    }

    // Puts a shell script in place of the tool.
    bool replaceTool(const QByteArray &script) const
    {
        QFile::remove(tool());
        return writeAll(tool(), "#!/bin/sh\n" + script)
            && QFile::setPermissions(tool(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);
    }

    // The files of the work folder and of the windows' work areas in it
    // (their locks aside), by name.
    QStringList workFiles() const
    {
        QStringList names = QDir(workFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &area : workAreas()) {
            for (const QString &name : QDir(area).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
                if (name != QLatin1String(".lock"))
                    names.append(name);
            }
        }
        names.sort();
        return names;
    }

    // The windows' own folders in the work folder, each ending in "/".
    QStringList workAreas() const
    {
        QStringList areas;
        for (const QString &name :
             QDir(workFolder()).entryList({QStringLiteral("window-*")}, QDir::Dirs, QDir::Name))
            areas.append(workFolder() + name + QLatin1Char('/'));
        return areas;
    }

    // The one window's work area; empty before it has opened a file.
    QString workArea() const
    {
        const QStringList areas = workAreas();
        return areas.size() == 1 ? areas.constFirst() : QString();
    }

private:
    QTemporaryDir m_root;
};

} // namespace quillmoor::test
