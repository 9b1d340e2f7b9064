#pragma once

#ifndef QUILLMOOR_EXE_SUFFIX
#ifdef _WIN32
#define QUILLMOOR_EXE_SUFFIX ".exe"
#else
#define QUILLMOOR_EXE_SUFFIX ""
#endif
#endif

// A throw-away program folder for the document's tests: the real compression
// tool linked in as zlib/zlibtool, the work folder zlib/temp/, and folders
// for the user's files. Helpers build and read compressed tables with the
// real tool, so that what Save wrote is judged by the tool's own expansion.

#include "RelinkFormat.h"
#include "RelinkTestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <ostream>
#include <vector>

// Qt's strings and bytes as the tests' failure messages show them.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? "" : ", ");
        PrintTo(texts[i], out);
    }
    *out << '}';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << bytes.size() << " bytes: " << bytes.left(48).toHex(' ').toStdString()
         << (bytes.size() > 48 ? " ..." : "");
}

namespace quillmoor::test {

inline const std::vector<RelinkRecord> &sampleRecords()
{
    static const std::vector<RelinkRecord> records{record(7, 0, 1100, 1200, 1100),
                                                   record(21, 0, 1500, 1600, 1500),
                                                   record(5, 1, 1400, 1450, 1400)};
    return records;
}

class DocumentTestFolder
{
public:
    // `root`: an existing folder to build in (a small disk, say); empty
    // means a fresh temporary folder. The scratch folder for building
    // compressed files is always on the temporary folder's disk.
    explicit DocumentTestFolder(const QString &root = {})
        : m_root(root.isEmpty() ? m_temporary.path() : root)
    {
        QDir folder(m_root);
        folder.mkpath(QStringLiteral("zlib/temp"));
        folder.mkpath(QStringLiteral("user files"));
        QDir(m_temporary.path()).mkpath(QStringLiteral("scratch"));
#ifdef Q_OS_WIN
        QFile::copy(QStringLiteral(QUILLMOOR_ZLIBTOOL), tool()); // a link would be a .lnk file
#else
        QFile::link(QStringLiteral(QUILLMOOR_ZLIBTOOL), tool());
#endif
    }

    bool isValid() const { return m_temporary.isValid() && QFile::exists(tool()); }
    QString appDir() const { return m_root + QLatin1Char('/'); }
    QString workFolder() const { return appDir() + QStringLiteral("zlib/temp/"); }
    QString tool() const { return appDir() + QStringLiteral("zlib/zlibtool" QUILLMOOR_EXE_SUFFIX); }
    QString userFolder() const { return appDir() + QStringLiteral("user files/"); }
    QString userFile(const QString &name) const { return userFolder() + name; }

    // Writes the compressed form of `records` to `target`; false when the
    // tool failed.
    bool writeCompressed(const QString &target, const std::vector<RelinkRecord> &records) const
    {
        const QString plain = m_temporary.path() + QStringLiteral("/scratch/table");
        QFile::remove(plain + QStringLiteral(".zlib"));
        if (!writeAll(plain, relinkTable(records)) || !runTool({plain}))
            return false;
        return writeAll(target, readAll(plain + QStringLiteral(".zlib")));
    }

    // The user's file `name` holding `records`; its path, or empty.
    QString makeUserFile(const QString &name,
                         const std::vector<RelinkRecord> &records = sampleRecords()) const
    {
        const QString target = userFile(name);
        return writeCompressed(target, records) ? target : QString();
    }

    // The expanded bytes of a compressed file, by the real tool.
    QByteArray expand(const QString &compressed) const
    {
        const QString copy = m_temporary.path() + QStringLiteral("/scratch/expanded-copy");
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral(".unzlib"));
        if (!QFile::copy(compressed, copy) || !runTool({copy, QStringLiteral("-d")}))
            return {};
        return readAll(copy + QStringLiteral(".unzlib"));
    }

    // The files of the work folder and of every work area in it (their locks
    // aside), by name.
    QStringList workFiles() const
    {
        QStringList names = QDir(workFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &area : workAreas()) {
            for (const QString &name :
                 QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (name != QLatin1String(".lock"))
                    names.append(name);
            }
        }
        names.sort();
        return names;
    }

    // The work areas in the work folder, each ending in "/".
    QStringList workAreas() const
    {
        QStringList areas;
        for (const QString &name :
             QDir(workFolder()).entryList({QStringLiteral("window-*")}, QDir::Dirs, QDir::Name))
            areas.append(workFolder() + name + QLatin1Char('/'));
        return areas;
    }

    // Every entry of the user's folder, by name.
    QStringList userFolderEntries() const
    {
        return QDir(userFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

private:
    QTemporaryDir m_temporary;
    QString m_root;
};

// Answers Save's questions from a script (no once it is used up) and keeps
// them.
struct ScriptedConfirm
{
    std::deque<bool> answers;
    QStringList asked;

    bool operator()(const QString &question)
    {
        asked.append(question);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace quillmoor::test
