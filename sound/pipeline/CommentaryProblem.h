#pragma once

#include <QString>

namespace quillmoor::sound {

enum class CommentaryProblem {
    None,
    FolderMissing,
    FolderUnreadable,
    FileMissing,
    FileUnreadable,
    FileEmpty,
    FileTooLarge,
    NotAdx,
    Damaged,
    CutShort,
    TooLong,
    NoSound,
    DecoderFailed,
    NoOutput,
    OutputFailed,
};

// The user's message for `problem`: `subject` is the folder or the file it
// concerns, `reason` the system's own words where there are any.
QString commentaryMessage(CommentaryProblem problem, const QString &subject, const QString &reason = {});

} // namespace quillmoor::sound
