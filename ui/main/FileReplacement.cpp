/*
 * Copies a file over another through QSaveFile, so the target changes only at commit. The first
 * step that fails puts its device's message into error and ends the copy.
 */
#include "FileReplacement.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace quillmoor {

namespace {

// Bounds the memory used for any file size: 150 KiB are read as 64, 64 and 22.
constexpr qint64 ChunkSize = 64 * 1024;

} // namespace

bool replaceFile(const QString &source, const QString &target, QString &error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        error = input.errorString();
        return false;
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        error = output.errorString();
        return false;
    }
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(ChunkSize);
        // An empty chunk can also mean the end of the data; only the device's error marks a failed
        // read.
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            error = input.errorString();
            output.cancelWriting();
            return false;
        }
        if (output.write(chunk) != chunk.size()) {
            error = output.errorString();
            output.cancelWriting();
            return false;
        }
    }
    if (!output.commit()) {
        error = output.errorString();
        return false;
    }
    return true;
}

} // namespace quillmoor
