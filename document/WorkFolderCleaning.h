#pragma once

class QString;

namespace quillmoor {

// Deletes the plain files of `folder`: not its sub-folders, not hidden or
// system files other than the compression tool's own temporary files, and
// not read-only files (even where the user could delete them). A missing
// folder or a file that cannot be deleted is passed over.
void clearPlainFiles(const QString &folder);

// True for the name of a temporary file the compression tool writes through
// (a dot, "zlibtool-", sixteen hex digits, ".tmp"); such a file is left
// behind only by a run that was stopped or died.
bool isToolTemporaryName(const QString &name);

// Deletes only the compression tool's temporary files in `folder`.
void removeToolTemporaryFiles(const QString &folder);

// Deletes every file of `folder` but `kept`, hidden and read-only ones too:
// for a folder that holds nothing but the program's own work files.
void removeFilesExcept(const QString &folder, const QString &kept);

} // namespace quillmoor
