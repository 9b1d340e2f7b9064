/*
 * Turns the outcome of adding a sound into the one sentence the user reads. A constant table pairs
 * each outcome it knows with an untranslated message and with the kind of detail that fills the
 * message's second place. The lookup walks that table, translates the text it finds at the moment
 * of the call, and fills in the file name and the detail. No state is kept between calls, so a
 * change of language shows in the next message.
 */
#include "AddSoundRefusal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quillmoor {

namespace {

using sound::AddOutcome;

// What %2 of a message is.
enum class Detail { None, Folder, Reason, Existing };

// QT_TRANSLATE_NOOP marks each text for the translation tools but leaves it in the source
// language, as a constant table is built before any translator is loaded. Its context has to stay
// the one addSoundRefusal() passes to translate(), or the lookup finds no translation.
constexpr struct
{
    AddOutcome outcome;
    // Has to agree with the text: one that contains %2 needs a detail other than None, or the
    // marker stays in the message.
    Detail detail;
    const char *text; // %1 the input file
} Messages[] = {
    {AddOutcome::InputMissing, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the file is not there any more.")},
    {AddOutcome::InputUnreadable, Detail::Reason, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the file cannot be read (%2).")},
    {AddOutcome::InputTooLarge, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the file is too large for a commentary sound.")},
    {AddOutcome::NotSound, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.")},
    {AddOutcome::Damaged, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the sound in it is damaged.")},
    {AddOutcome::TooLong, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: it lasts longer than a minute.")},
    {AddOutcome::NoSamples, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: it holds no sound, or silence only.")},
    {AddOutcome::FolderGone, Detail::Folder, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the commentary folder is not there any more: %2")},
    {AddOutcome::FolderUnreadable, Detail::Reason, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the commentary folder cannot be read (%2).")},
    {AddOutcome::NoFormat, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: no sample rate was chosen for the folder.")},
    {AddOutcome::BadFormat, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: commentary sounds take no such sample rate or channels.")},
    {AddOutcome::NumberOutOfRange, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the number is not a sound number.")},
    {AddOutcome::NumberHasFile, Detail::Existing, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the folder already has %2.")},
    {AddOutcome::NumberHasRecord, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: a record already names that number.")},
    {AddOutcome::NoFreeNumber, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: every sound number is taken.")},
    {AddOutcome::EncodingFailed, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: it could not be encoded as a commentary sound.")},
    {AddOutcome::FolderReadOnly, Detail::Folder, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the commentary folder is read-only: %2")},
    {AddOutcome::FolderFull, Detail::Folder, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the disk of the commentary folder is full: %2")},
    {AddOutcome::WriteFailed, Detail::Reason, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the new sound file could not be written (%2).")},
    {AddOutcome::Failed, Detail::None, QT_TRANSLATE_NOOP("Quillmoor", "%1 cannot be added: the sound support refused it.")},
};

} // namespace

QString addSoundRefusal(sound::AddOutcome outcome, const QString &input, const QString &folder,
                        const std::error_code &error, const std::string &existingName)
{
    // Just the last part of the path: "/home/sounds/goal.wav" is named as "goal.wav".
    const QString file = QFileInfo(input).fileName();
    for (const auto &entry : Messages) {
        if (entry.outcome != outcome)
            continue;
        // Translated here and not in the table, so that the language in use now counts.
        const QString text = QCoreApplication::translate("Quillmoor", entry.text);
        switch (entry.detail) {
        case Detail::None: return text.arg(file);
        // Both values go in with one arg() call. Chained calls would search the file name as well,
        // so a file called "take%2.wav" would have the folder put into its own name.
        case Detail::Folder: return text.arg(file, QDir::toNativeSeparators(folder));
        // The system's reason is text in the local 8-bit encoding, while the existing file's name
        // below is read as UTF-8.
        case Detail::Reason: return text.arg(file, QString::fromLocal8Bit(error.message()));
        case Detail::Existing: return text.arg(file, QString::fromStdString(existingName));
        }
    }
    // Reached by an outcome that has no entry in Messages, so that the caller still gets a
    // sentence to show. The wording is the same as for Failed and shares its translation.
    return QCoreApplication::translate("Quillmoor", "%1 cannot be added: the sound support refused it.").arg(file);
}

} // namespace quillmoor
