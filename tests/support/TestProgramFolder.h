#pragma once

#ifdef _WIN32
#define QUILLMOOR_EXE_SUFFIX ".exe"
#else
#define QUILLMOOR_EXE_SUFFIX ""
#endif

// A throw-away program folder as installed: the real compression tool in
// zlib/ (QUILLMOOR_ZLIBTOOL), the work folder zlib/temp/, a team list in
// cfg/Teams.cfg (Windows-1250, CR LF), and a folder with a space in its name
// for the user's files. Helpers build and read compressed tables with the
// real tool, so that what Save wrote is judged by the tool's own expansion.

#include "RelinkFormat.h"
#include "RelinkTestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace quillmoor::test {

inline const std::vector<RelinkRecord> &sampleRecords()
{
    static const std::vector<RelinkRecord> records{record(7, 0, 1100, 1200, 1100),
                                                   record(21, 0, 1500, 1600, 1500),
                                                   record(5, 1, 1400, 1450, 1400)};
    return records;
}

// An existing folder to build the program folder in (a small disk, say).
struct InFolder
{
    QString path;
};

class TestProgramFolder
{
public:
    explicit TestProgramFolder(const QByteArray &teamsCfg = defaultTeams()) : TestProgramFolder(InFolder{}, teamsCfg) {}

    // In `root`; the scratch folder for building compressed files stays on
    // the temporary folder's disk.
    explicit TestProgramFolder(const InFolder &root, const QByteArray &teamsCfg = defaultTeams())
        : m_root(root.path.isEmpty() ? m_temporary.path() : root.path)
    {
        QDir folder(m_root);
        folder.mkpath(QStringLiteral("zlib/temp"));
        folder.mkpath(QStringLiteral("cfg"));
        folder.mkpath(QStringLiteral("user files"));
        QDir(m_temporary.path()).mkpath(QStringLiteral("scratch"));
#ifdef Q_OS_WIN
        QFile::copy(QStringLiteral(QUILLMOOR_ZLIBTOOL), tool()); // a link would be a .lnk file
#else
        // On a disk of the test's own a link leaves its room to the test.
        if (root.path.isEmpty())
            QFile::copy(QStringLiteral(QUILLMOOR_ZLIBTOOL), tool());
        else
            QFile::link(QStringLiteral(QUILLMOOR_ZLIBTOOL), tool());
#endif
        writeAll(folder.filePath(QStringLiteral("cfg/Teams.cfg")), teamsCfg);
    }

    static QByteArray defaultTeams()
    {
        return "AUSTRIA\r\nENGLAND\r\nARGENTINA\r\nARSENAL FC\r\nSPORTING GIJON\r\nSPORTING\r\n"
               "UNLISTED TEAM\r\n";
    }

    bool isValid() const { return m_temporary.isValid() && QFile::exists(tool()); }
    QString appDir() const { return m_root + QLatin1Char('/'); }
    QString workFolder() const { return appDir() + QStringLiteral("zlib/temp/"); }
    QString tool() const { return appDir() + QStringLiteral("zlib/zlibtool" QUILLMOOR_EXE_SUFFIX); }
    QString userFolder() const { return appDir() + QStringLiteral("user files/"); }
    QString userFile(const QString &name) const { return userFolder() + name; }

    // Writes the compressed form of the expanded table `expanded` to
    // `target`; false when the tool failed.
    bool writeCompressedBytes(const QString &target, const QByteArray &expanded) const
    {
        // A name of its own each time: on Windows the tool's last run may
        // still hold the previous one's files for a moment.
        const QString plain = scratch() + QStringLiteral("table-%1").arg(++m_scratchUses);
        QFile::remove(plain + QStringLiteral(".zlib"));
        if (!writeAll(plain, expanded) || !runTool({plain}))
            return false;
        return writeAll(target, readAll(plain + QStringLiteral(".zlib")));
    }

    bool writeCompressed(const QString &target, const std::vector<RelinkRecord> &records) const
    {
        return writeCompressedBytes(target, relinkTable(records));
    }

    // The user's file `name` holding `records`; its path, or empty.
    QString makeUserFile(const QString &name, const std::vector<RelinkRecord> &records = sampleRecords()) const
    {
        return makeCompressed(name, relinkTable(records));
    }

    QString makeCompressed(const QString &name, const QByteArray &expanded) const
    {
        const QString target = userFile(name);
        QFile::remove(target);
        return writeCompressedBytes(target, expanded) ? target : QString();
    }

    // The expanded bytes of a compressed file, by the real tool.
    QByteArray expand(const QString &compressed) const
    {
        const QString copy = scratch() + QStringLiteral("expanded-copy-%1").arg(++m_scratchUses);
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral(".unzlib"));
        if (!QFile::copy(compressed, copy) || !runTool({copy, QStringLiteral("-d")}))
            return {};
        return readAll(copy + QStringLiteral(".unzlib"));
    }

    // Puts a shell script in place of the tool; on Windows the fake tool
    // (tests/support/FakeTool.cpp), with `script` as its steps.
    bool replaceTool(const QByteArray &script) const
    {
        QFile::remove(tool());
#ifdef Q_OS_WIN
        const QString fake =
            QFileInfo(QStringLiteral(QUILLMOOR_ZLIBTOOL)).absolutePath() + QStringLiteral("/FakeTool.exe");
        return QFile::copy(fake, tool())
            && writeAll(tool().chopped(4) + QStringLiteral(".plan"), script);
#else
        return writeAll(tool(), "#!/bin/sh\n" + script)
            && QFile::setPermissions(tool(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);
#endif
    }

    // The files of the work folder and of every work area in it (their locks
    // aside), by name.
    QStringList workFiles() const
    {
        QStringList names = QDir(workFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &area : workAreas()) {
            for (const QString &name : QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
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

    // Every entry of the user's folder, by name.
    QStringList userFolderEntries() const
    {
        return QDir(userFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

private:
    QString scratch() const { return m_temporary.path() + QStringLiteral("/scratch/"); }

    QTemporaryDir m_temporary;
    QString m_root;
    // Numbers the scratch files of the tool's runs.
    mutable int m_scratchUses = 0;
};

} // namespace quillmoor::test
