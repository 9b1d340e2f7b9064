#pragma once

class QString;

namespace quillmoor {

// Replaces `target` with the bytes of `source` all at once: they are written
// to a new file beside `target`, flushed, and renamed over it only when
// complete, so `target` holds either its old bytes or all of the new ones,
// even when the process ends half-way. A missing `target` is created; an
// existing one that is not writable (read-only, a folder) is refused.
// Returns true on success; false with `error` set, `target` as it was and
// nothing left beside it, when that fails.
bool replaceFile(const QString &source, const QString &target, QString &error);

} // namespace quillmoor
