#include "FileReplacement.h"

#include "FileKeeping.h"
#include "NativePath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

namespace quillmoor {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

} // namespace

bool writeAll(QFileDevice &output, const char *bytes, qint64 size, QString &error)
{
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        const qint64 written = output.write(bytes + done, size - done);
        if (written <= 0) {
            const int reason = errno != 0 ? errno : EIO;
            error = output.error() != QFileDevice::NoError ? output.errorString()
                                                          : QString::fromLocal8Bit(std::strerror(reason));
            return false;
        }
        done += written;
    }
    return true;
}

bool replaceFile(const QString &source, const QString &target, QString &error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        error = input.errorString();
        return false;
    }
    QSaveFile output(target);
    // Unbuffered: a failed write says why at once, in the system's words,
    // instead of failing later in a flush that has lost the reason.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = output.errorString();
        return false;
    }
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(ChunkSize);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            error = input.errorString();
            output.cancelWriting();
            return false;
        }
        if (!writeAll(output, chunk.constData(), chunk.size(), error)) {
            output.cancelWriting();
            return false;
        }
    }
    // Only now: a write by a user who may not keep them clears the set-ID
    // bits. Without this the new file would get the default mode and the
    // saving user as owner, and drop setgid and sticky bits.
    if (output.handle() >= 0)
        (void)zlibtool::keepModeAndOwner(output.handle(), toNativePath(target));
    if (!output.commit()) {
        error = output.errorString();
        return false;
    }
    // QSaveFile writes through a link: the rename is in the folder of the
    // file the link names.
    const QFileInfo info(target);
    (void)zlibtool::syncFolderOf(toNativePath(info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath()));
    return true;
}

} // namespace quillmoor
