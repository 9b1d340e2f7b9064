#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace quillmoor {

namespace {

#ifdef Q_OS_WIN
constexpr auto ToolName = "zlib/zlibtool.exe";
#else
constexpr auto ToolName = "zlib/zlibtool";
#endif
constexpr auto WorkFolderName = "zlib/temp/";

} // namespace

ProgramFolder::ProgramFolder(const QString &folder)
    : m_appDir(withTrailingSeparator(folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                      : folder))
{
}

QString ProgramFolder::withTrailingSeparator(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

QString ProgramFolder::workFolder() const
{
    return m_appDir + QLatin1String(WorkFolderName);
}

QString ProgramFolder::tool() const
{
    return m_appDir + QLatin1String(ToolName);
}

} // namespace quillmoor
