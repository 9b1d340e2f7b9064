/*
 * Turns a folder and a number into decoded sound, or into a problem with its message.
 * prepareCommentary() finds, reads and decodes in that order, and the first step that fails
 * decides the result. Two tables translate the outcomes of reading and decoding into problems; an
 * outcome without a row counts as success, so a new kind of failure needs a row here.
 */
#include "CommentaryPreparation.h"

#include "SoundFileName.h"
#include "SoundFileReader.h"
#include "SoundFolder.h"
#include "NativePath.h"
#include "SystemReason.h"

namespace quillmoor::sound {

namespace {

constexpr struct
{
    ReadOutcome outcome;
    CommentaryProblem problem;
} ReadProblems[] = {
    {ReadOutcome::Missing, CommentaryProblem::FileMissing},
    {ReadOutcome::Unreadable, CommentaryProblem::FileUnreadable},
    {ReadOutcome::Empty, CommentaryProblem::FileEmpty},
    {ReadOutcome::TooLarge, CommentaryProblem::FileTooLarge},
};

constexpr struct
{
    DecodeOutcome outcome;
    CommentaryProblem problem;
} DecodeProblems[] = {
    {DecodeOutcome::NotAdx, CommentaryProblem::NotAdx},
    {DecodeOutcome::Damaged, CommentaryProblem::Damaged},
    {DecodeOutcome::CutShort, CommentaryProblem::CutShort},
    {DecodeOutcome::TooLong, CommentaryProblem::TooLong},
    {DecodeOutcome::NoSound, CommentaryProblem::NoSound},
    {DecodeOutcome::Failed, CommentaryProblem::DecoderFailed},
};

QString reasonOf(const std::error_code &error)
{
    return systemReasonText(error);
}

PreparedCommentary failure(CommentaryProblem problem, const QString &subject, const QString &reason = {})
{
    PreparedCommentary prepared;
    prepared.problem = problem;
    prepared.message = commentaryMessage(problem, subject, reason);
    return prepared;
}

} // namespace

PreparedCommentary prepareCommentary(const QString &folder, int number, const PcmFormat &format,
                                     const SoundLimits &limits)
{
    std::error_code error;
    const std::optional<std::filesystem::path> found = findSoundFile(toNativePath(folder), number, error);
    if (error) {
        // A missing folder is told apart from an unreadable one and passes no reason, as its text
        // has room only for the folder.
        if (error == std::errc::no_such_file_or_directory)
            return failure(CommentaryProblem::FolderMissing, folder);
        return failure(CommentaryProblem::FolderUnreadable, folder, reasonOf(error));
    }
    // The second search runs only when the first found no file. When both come back empty there is
    // no name on disk to show, so the message gives the name the file would have.
    const std::optional<std::filesystem::path> entry =
        found ? found : findSoundEntryThatIsNoFile(toNativePath(folder), number);
    if (!entry)
        return failure(CommentaryProblem::FileMissing, QString::fromStdString(soundFileName(number)));

    const QString file = fromNativePath(*entry);
    // An entry that is no file is refused by the reader, saying what it is.
    ReadResult read = readSoundFile(*entry, limits.maxFileBytes);
    for (const auto &entry : ReadProblems) {
        if (entry.outcome == read.outcome) {
            // The reason is passed for each failed outcome, but of these only the FileUnreadable
            // text has a place for it; commentaryMessage() leaves it out of the others.
            PreparedCommentary prepared = failure(entry.problem, file, reasonOf(read.error));
            prepared.file = file;
            return prepared;
        }
    }

    PreparedCommentary prepared;
    prepared.file = file;
    prepared.sound = decodeAdx(read.bytes, format, limits.maxSeconds);
    // No match leaves the problem at None, which tells the pipeline to hand the sound to the sink.
    for (const auto &entry : DecodeProblems) {
        if (entry.outcome == prepared.sound.outcome) {
            prepared.problem = entry.problem;
            prepared.message = commentaryMessage(entry.problem, file);
        }
    }
    return prepared;
}

} // namespace quillmoor::sound
