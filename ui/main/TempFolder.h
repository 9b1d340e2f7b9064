#pragma once

class QString;

namespace quillmoor {

// Deletes the plain files of `folder`: not its sub-folders, not hidden or
// system files, and not read-only files (even where the user could delete
// them). A missing folder or a file that cannot be deleted is passed over.
void clearPlainFiles(const QString &folder);

} // namespace quillmoor
