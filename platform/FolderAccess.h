#pragma once

#include "Seam.h"

#include <QString>

namespace quillmoor {

// Whether a folder is there and the user may not write into it: the
// program's own folder is read-only where a package put it, and writable
// where it was built or unpacked.
class FolderAccess
{
public:
    virtual ~FolderAccess() = default;
    virtual bool isReadOnly(const QString &folder) = 0;
};

using FolderAccessSeam = Seam<FolderAccess>;

} // namespace quillmoor
