/*
 * Goes through the journals left behind and asks about each in turn. Discard deletes the journal,
 * Later moves on to the next, and Restore opens the table through FileCommands, then hands the
 * recorded steps to the window's own journal. Once an opening has been tried the loop ends,
 * whether or not the changes went in, so at most one journal is restored per call.
 */
#include "RestoreOffer.h"

#include "CommandTexts.h"
#include "EditJournal.h"
#include "FileChooser.h"
#include "FileCommands.h"
#include "FileIdentity.h"
#include "JournalFiles.h"
#include "JournalReplay.h"
#include "MessageBoxes.h"
#include "RelinkDocument.h"
#include "TableTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace quillmoor {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

RestoreOffer::RestoreOffer(RelinkDocument &document, FileCommands &files, EditJournal &journal, QWidget &window)
    : m_document(document), m_files(files), m_journal(journal), m_window(window)
{
}

void RestoreOffer::offer(const QString &folder)
{
    QStringList keptAside;
    const std::vector<JournalFiles::Abandoned> journals =
        JournalFiles::abandoned(folder.isEmpty() ? EditJournal::defaultFolder() : folder, keptAside);
    if (!keptAside.isEmpty()) {
        showMessage(&m_window, Message{toQString(CommandTexts::JournalsKeptAside) + QLatin1Char('\n')
                                           + QDir::toNativeSeparators(keptAside.join(QLatin1Char('\n'))),
                                       {}, MessageIcon::Warning});
    }
    for (const JournalFiles::Abandoned &found : journals) {
        const journal::Header &header = found.contents.header;
        const std::vector<journal::Step> &steps = found.contents.steps;
        const QString source = fromUtf8(header.sourcePath);
        const QString name = fromUtf8(header.fileName);
        const FileIdentity now = FileIdentity::of(source);
        // A missing file is never also counted as changed, so exactly one of the three questions
        // below fits.
        const bool gone = now.kind == FileIdentity::Kind::Missing;
        const bool changed = !gone && !JournalReplay::isTheFile(now, header);
        // The time of the newest step. back() needs at least one step, so a journal without steps
        // must not get into this list.
        const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(steps.back().timeMs), QLocale::ShortFormat);
        const std::string_view text = gone      ? CommandTexts::RestoreGoneQuestion
                                    : changed ? CommandTexts::RestoreChangedQuestion
                                              : CommandTexts::RestoreQuestion;
        // A typing run is one change, as it is one undo step.
        const auto changes = std::count_if(steps.begin(), steps.end(), [](const journal::Step &step) { return !step.continues; });
        const Answer answer = askQuestion(
            &m_window, Question{toQString(text).arg(name).arg(changes).arg(when), {}, MessageIcon::Question,
                                {Answer::Restore, Answer::Discard, Answer::Later}, Answer::Restore, Answer::Later});
        // Deletes the journal alone; the table file it belongs to is not touched.
        if (answer == Answer::Discard) {
            JournalFiles::remove(found.path);
            continue;
        }
        if (answer != Answer::Restore)
            continue;

        // Differs from the recorded path only when that file is gone and the user names a new one.
        QString target = source;
        if (gone) {
            FileChooserRequest request{toQString(CommandTexts::RestoreNewFileTitle),
                                       {toQString(CommandTexts::RestoreNewFileFilter), toQString(TableTexts::AllFilesFilter)},
                                       0,
                                       QFileInfo(source).absolutePath(),
                                       QStringLiteral("bin")};
            const std::optional<QString> chosen = FileChooserSeam::current().chooseFileToSave(&m_window, request);
            // Cancelling the file dialog keeps the journal and goes on to the next one.
            if (!chosen)
                continue;
            target = *chosen;
            // The steps build on the base contents recorded in the journal, so the new file must
            // hold those before it is opened. An empty result means it was written; otherwise the
            // text is the reason shown to the user.
            if (const QString failed = JournalReplay::writeTable(target, header.base); !failed.isEmpty()) {
                showMessage(&m_window, Message{toQString(CommandTexts::RestoreNewFileFailed) + QLatin1Char('\n')
                                                   + QDir::toNativeSeparators(target) + QLatin1Char('\n') + failed,
                                               {}, MessageIcon::Warning});
                continue;
            }
        }
        m_files.openFile(target);
        // openFile() returns nothing, and it can end without opening: a command is running, the
        // user cancels the question about unsaved changes, or loading fails. The outcome is
        // therefore read from the document. A loaded table is not enough, since the earlier one
        // may still be on show; its path must be the target's too.
        if (m_document.fileState() != RelinkDocument::FileState::Loaded
            || QFileInfo(m_document.sourcePath()) != QFileInfo(target)) {
            showMessage(&m_window, Message{toQString(CommandTexts::RestoreKept).arg(name), {}, MessageIcon::Warning});
            return;
        }
        // Said in the question already when the file was seen to change.
        if (!changed && !JournalReplay::isTheBase(m_document, header)
            && askQuestion(&m_window, Question{toQString(CommandTexts::RestoreOntoChanged).arg(name), {},
                                               MessageIcon::Question, {Answer::Yes, Answer::No}, Answer::No,
                                               Answer::No})
                   != Answer::Yes) {
            // Without a Yes the journal is left alone, and the table just opened stays open
            // without the changes.
            showMessage(&m_window, Message{toQString(CommandTexts::RestoreKept).arg(name), {}, MessageIcon::Information});
            return;
        }
        // The window's own journal holds them afterwards.
        m_journal.restore(found.path, found.contents);
        // Going on would replace the table just restored, so the remaining journals are not
        // offered in this call.
        return;
    }
}

} // namespace quillmoor
