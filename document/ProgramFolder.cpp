/*
 * Decides once, at construction, whether the program's folder can be written, and derives the
 * places for work files and the team list from that answer. The paths are put together on each
 * call, except the user's work folder, which the constructor fixes and creates.
 */
#include "ProgramFolder.h"

#include "FolderAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillmoor {

namespace {

#ifdef Q_OS_WIN
constexpr auto ToolName = "zlib/zlibtool.exe";
#else
constexpr auto ToolName = "zlib/zlibtool";
#endif
constexpr auto WorkFolderName = "zlib/temp/";
constexpr auto TeamListName = "cfg/Teams.cfg";
constexpr auto UserWorkFolderName = "work/";
constexpr auto UserTeamListName = "Teams.cfg";

} // namespace

// m_portable is worked out from m_appDir, so m_appDir has to stay declared before it.
ProgramFolder::ProgramFolder(const QString &folder)
    : m_appDir(withTrailingSeparator(folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                      : folder)),
      m_portable(!FolderAccessSeam::current().isReadOnly(m_appDir))
{
    if (!m_portable) {
        // Nobody but the program makes this folder, so it makes it itself;
        // where that fails, Save says so as for a missing work folder.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        m_userWorkFolder = cache.isEmpty()
            ? m_appDir + QLatin1String(WorkFolderName)
            : withTrailingSeparator(cache) + QLatin1String(UserWorkFolderName);
        QDir().mkpath(m_userWorkFolder);
    }
}

QString ProgramFolder::withTrailingSeparator(const QString &path)
{
    // cleanPath drops a trailing slash except at a root: "/opt/q//" becomes "/opt/q" and then
    // "/opt/q/", while "/" stays. An empty path would come out as "/", so callers test for empty
    // first.
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

QString ProgramFolder::workFolder() const
{
    return m_portable ? m_appDir + QLatin1String(WorkFolderName) : m_userWorkFolder;
}

QString ProgramFolder::tool() const
{
    // Beside the program even where the work folder is the user's.
    return m_appDir + QLatin1String(ToolName);
}

QString ProgramFolder::userTeamList() const
{
    if (m_portable)
        return {};
#ifdef Q_OS_WIN
    // A file the user edits travels with the user's profile: %APPDATA%\Quillmoor.
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
    return settings.isEmpty() ? QString()
                              : withTrailingSeparator(settings) + QLatin1String(UserTeamListName);
}

QString ProgramFolder::teamList() const
{
    const QString own = userTeamList();
    // Looked up on each call, so a list the user creates while the program runs is found the next
    // time.
    if (!own.isEmpty() && QFileInfo::exists(own))
        return own;
    return m_appDir + QLatin1String(TeamListName);
}

} // namespace quillmoor
