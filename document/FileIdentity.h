#pragma once

#include <QString>
#include <QtGlobal>

namespace quillmoor {

// What a path named when it was looked at: which file (where the system
// tells), how large, when last changed, and how many names it has. Links are
// followed, so a path that becomes a link to another file is another file.
struct FileIdentity
{
    enum class Kind { Missing, PlainFile, Other };

    Kind kind = Kind::Missing;
    quint64 device = 0; // 0 where the system gives no file numbers
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 links = 1;

    static FileIdentity of(const QString &path);

    // The same file, unchanged: same device and file number, size and time.
    bool sameAs(const FileIdentity &other) const;
};

} // namespace quillmoor
