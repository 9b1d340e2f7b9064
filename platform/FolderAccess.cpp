#include "FolderAccess.h"

#include <QFileInfo>

namespace quillmoor {

namespace {

class SystemFolderAccess final : public FolderAccess
{
public:
    bool isReadOnly(const QString &folder) override
    {
        const QFileInfo info(folder);
        return info.isDir() && !info.isWritable();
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
