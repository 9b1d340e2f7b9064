/*
 * Finds the text for a problem in a table, translates it and fills in the subject and the reason.
 * The translation is looked up at each call, so a message follows the translators installed at
 * that moment.
 */
#include "CommentaryProblem.h"

#include <QCoreApplication>
#include <QDir>

namespace quillmoor::sound {

namespace {

// QT_TRANSLATE_NOOP marks a text for extraction and leaves it untranslated. Its context must stay
// the one commentaryMessage() looks up, or the translation is not found. Use %2 only where the
// callers pass a reason, or its brackets stay empty.
constexpr struct
{
    CommentaryProblem problem;
    const char *text; // %1 the folder or file, %2 the reason
} Messages[] = {
    {CommentaryProblem::FolderMissing, QT_TRANSLATE_NOOP("Quillmoor", "The commentary folder is not there any more: %1")},
    {CommentaryProblem::FolderUnreadable, QT_TRANSLATE_NOOP("Quillmoor", "The commentary folder cannot be read: %1 (%2)")},
    {CommentaryProblem::FileMissing, QT_TRANSLATE_NOOP("Quillmoor", "There is no sound file %1 in the commentary folder.")},
    {CommentaryProblem::FileUnreadable, QT_TRANSLATE_NOOP("Quillmoor", "The sound file cannot be read: %1 (%2)")},
    {CommentaryProblem::FileEmpty, QT_TRANSLATE_NOOP("Quillmoor", "The sound file is empty: %1")},
    {CommentaryProblem::FileTooLarge, QT_TRANSLATE_NOOP("Quillmoor", "The sound file is too large to be a commentary sound: %1")},
    {CommentaryProblem::NotAdx, QT_TRANSLATE_NOOP("Quillmoor", "The sound file is not ADX sound: %1")},
    {CommentaryProblem::Damaged, QT_TRANSLATE_NOOP("Quillmoor", "The sound file is damaged and cannot be played: %1")},
    {CommentaryProblem::CutShort, QT_TRANSLATE_NOOP("Quillmoor", "The sound file is cut short and cannot be played: %1")},
    {CommentaryProblem::TooLong, QT_TRANSLATE_NOOP("Quillmoor", "The sound file is too long to be a commentary sound: %1")},
    {CommentaryProblem::NoSound, QT_TRANSLATE_NOOP("Quillmoor", "The sound file holds no sound: %1")},
    {CommentaryProblem::DecoderFailed, QT_TRANSLATE_NOOP("Quillmoor", "The sound file could not be decoded: %1")},
    {CommentaryProblem::NoOutput, QT_TRANSLATE_NOOP("Quillmoor", "No sound output device was found, so %1 cannot be played.")},
    {CommentaryProblem::OutputFailed, QT_TRANSLATE_NOOP("Quillmoor", "The sound output could not play %1 (%2).")},
};

} // namespace

QString commentaryMessage(CommentaryProblem problem, const QString &subject, const QString &reason)
{
    for (const auto &entry : Messages) {
        if (entry.problem == problem) {
            // In one pass: a %2 in the subject is the subject's own.
            const QString text = QCoreApplication::translate("Quillmoor", entry.text);
            const QString shown = QDir::toNativeSeparators(subject);
            // With the subject "a%2b" and the reason "denied", "%1 (%2)" becomes "a%2b (denied)";
            // two arg() calls in a row would give "adeniedb (denied)". The translated text is what
            // is searched for %2, so a translation has to keep it.
            return text.contains(QLatin1String("%2")) ? text.arg(shown, reason) : text.arg(shown);
        }
    }
    // None has no row and gives an empty text.
    return {};
}

} // namespace quillmoor::sound
