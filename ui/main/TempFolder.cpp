#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillmoor {

void clearPlainFiles(const QString &folder)
{
    // Without QDir::Hidden and QDir::System, hidden files (dot-files on Unix)
    // and system entries are not listed.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        // The permission bit itself, not a failed delete: an administrator
        // can delete read-only files.
        if (!file.permission(QFileDevice::WriteOwner))
            continue;
        QFile::remove(file.absoluteFilePath());
    }
}

} // namespace quillmoor
