#include "CommentaryProblem.h"

#include <QDir>

namespace quillmoor::sound {

namespace {

constexpr struct
{
    CommentaryProblem problem;
    const char *text; // %1 the folder or file, %2 the reason
} Messages[] = {
    {CommentaryProblem::FolderMissing, "The commentary folder is not there any more: %1"},
    {CommentaryProblem::FolderUnreadable, "The commentary folder cannot be read: %1 (%2)"},
    {CommentaryProblem::FileMissing, "There is no sound file %1 in the commentary folder."},
    {CommentaryProblem::FileUnreadable, "The sound file cannot be read: %1 (%2)"},
    {CommentaryProblem::FileEmpty, "The sound file is empty: %1"},
    {CommentaryProblem::FileTooLarge, "The sound file is too large to be a commentary sound: %1"},
    {CommentaryProblem::NotAdx, "The sound file is not ADX sound: %1"},
    {CommentaryProblem::Damaged, "The sound file is damaged and cannot be played: %1"},
    {CommentaryProblem::CutShort, "The sound file is cut short and cannot be played: %1"},
    {CommentaryProblem::TooLong, "The sound file is too long to be a commentary sound: %1"},
    {CommentaryProblem::NoSound, "The sound file holds no sound: %1"},
    {CommentaryProblem::DecoderFailed, "The sound file could not be decoded: %1"},
    {CommentaryProblem::NoOutput, "No sound output device was found, so %1 cannot be played."},
    {CommentaryProblem::OutputFailed, "The sound output could not play %1 (%2)."},
};

} // namespace

QString commentaryMessage(CommentaryProblem problem, const QString &subject, const QString &reason)
{
    for (const auto &entry : Messages) {
        if (entry.problem == problem) {
            QString text = QString::fromLatin1(entry.text).arg(QDir::toNativeSeparators(subject));
            return text.contains(QLatin1String("%2")) ? text.arg(reason) : text;
        }
    }
    return {};
}

} // namespace quillmoor::sound
