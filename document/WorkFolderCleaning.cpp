#include "WorkFolderCleaning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace quillmoor {

bool isToolTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.zlibtool-[0-9a-f]{16}\\.tmp$"));
    return pattern.match(name).hasMatch();
}

void removeToolTemporaryFiles(const QString &folder)
{
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (isToolTemporaryName(file.fileName()))
            QFile::remove(file.absoluteFilePath());
    }
}

void removeFilesExcept(const QString &folder, const QString &kept)
{
    for (const QFileInfo &file :
         QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.fileName() == kept)
            continue;
        // A copy of a read-only file is read-only too.
        QFile::setPermissions(file.absoluteFilePath(),
                              file.permissions() | QFileDevice::WriteOwner);
        QFile::remove(file.absoluteFilePath());
    }
}

void clearPlainFiles(const QString &folder)
{
    // Hidden files (dot-files on Unix) are listed only to find the tool's
    // temporary files among them; system entries are not listed at all.
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        if (file.isHidden() && !isToolTemporaryName(file.fileName()))
            continue;
        // The permission bit itself, not a failed delete: an administrator
        // can delete read-only files.
        if (!file.permission(QFileDevice::WriteOwner))
            continue;
        QFile::remove(file.absoluteFilePath());
    }
}

} // namespace quillmoor
