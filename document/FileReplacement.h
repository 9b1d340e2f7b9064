#pragma once

class QFileDevice;
class QString;

#include <QtGlobal>

namespace quillmoor {

// Replaces `target` with the bytes of `source` all at once: they are written
// to a new file beside `target`, flushed, and renamed over it only when
// complete (and the folder flushed after the rename), so `target` holds either its old bytes or all of the new ones,
// even when the process ends half-way. The new file keeps the old one's
// permission bits, and its owner and group where the process may set them.
// A missing `target` is created; an existing one that is not writable
// (read-only, a folder) is refused.
// Returns true on success; false with `error` set (the system's own reason,
// such as "No space left on device"), `target` as it was and nothing left
// beside it, when that fails.
bool replaceFile(const QString &source, const QString &target, QString &error);

// Writes all `size` bytes to `output`. A disk that fills up part-way
// through a write takes some of them and reports nothing; only the next
// write says why, so it is made. Returns false with `error` set to the
// system's reason.
bool writeAll(QFileDevice &output, const char *bytes, qint64 size, QString &error);

} // namespace quillmoor
