#include "FolderAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace quillmoor {

namespace {

class SystemFolderAccess final : public FolderAccess
{
public:
    bool isReadOnly(const QString &folder) override
    {
        const QFileInfo info(folder);
        if (!info.isDir())
            return false;
#ifdef Q_OS_WIN
        // On NTFS the folder's access rights, not its attributes, say who may
        // write (Program Files, say): only a write tells.
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-test-XXXXXX")));
        return !probe.open();
#else
        return !info.isWritable();
#endif
    }
};

} // namespace

template <>
FolderAccess &Seam<FolderAccess>::real()
{
    static SystemFolderAccess access;
    return access;
}

} // namespace quillmoor
