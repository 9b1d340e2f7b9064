/*
 * Asks at start what to do with journals left behind by windows that are gone, and carries out the
 * answer. offer takes the journals and holds them, locks included, in a local list while askOne or
 * askAll gets the answer. For Restore, restore opens the table, plans the steps against its
 * records, and hands the steps and the lock to the window's own journal. When restore stops before
 * that hand-over, nothing here asks for the journal's removal, so a refusal does not discard the
 * changes.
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
#include "ReplayPlan.h"
#include "ReplayTexts.h"
#include "RestoreMisfits.h"
#include "TableTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace quillmoor {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The time of a last change as the locale writes it; empty for a time no
// journal can have (a clock far off), which is then left out.
// The date and the time of day of a journal's last change, each as the
// language writes it, so that each can take its own preposition; none for a
// time no journal can have.
struct When
{
    QString date;
    QString time;
    bool known() const { return !date.isEmpty(); }
};

When timeOf(std::int64_t ms)
{
    // An implausible time gives an empty When, and known() then steers the callers to texts
    // without a date.
    if (!JournalReplay::isPlausibleTime(ms, QDateTime::currentMSecsSinceEpoch()))
        return {};
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
    const QLocale locale;
    return {locale.toString(at.date(), QLocale::ShortFormat), locale.toString(at.time(), QLocale::ShortFormat)};
}

// The lines of the question for several journals: so many, then a count.
constexpr std::size_t MaxListed = 10;

// The journal chosen, read whole.
struct Found
{
    QString path;
    journal::Contents contents;
};

} // namespace

RestoreOffer::RestoreOffer(RelinkDocument &document, FileCommands &files, EditJournal &journal, QWidget &window)
    : m_document(document), m_files(files), m_journal(journal), m_window(window)
{
}

// The taken journals and their locks live in `left` until this returns, so no other window's offer
// can be answered for them while the question stands.
void RestoreOffer::offer(const QString &folder)
{
    JournalFiles::Left left = JournalFiles::takeAbandoned(folder.isEmpty() ? EditJournal::defaultFolder() : folder);
    tellKeptAside(left.keptAside);
    if (!left.elsewhere.isEmpty()) {
        showMessage(&m_window, Message{toQString(CommandTexts::RestoringElsewhere) + QLatin1Char('\n')
                                           + left.elsewhere.join(QLatin1Char('\n')),
                                       {}, MessageIcon::Information});
    }
    // Files kept aside and journals being restored elsewhere have been told by now; neither calls
    // for a question.
    if (left.journals.empty())
        return;
    const bool one = left.journals.size() == 1;
    const Answer answer = one ? askOne(left.journals.front()) : askAll(left.journals);
    // Discard comes from askOne and DiscardAll from askAll. One loop serves both, since the list
    // holds a single journal in the first case. The lock goes along with the path, so it is not
    // given up before the removal.
    if (answer == Answer::Discard || answer == Answer::DiscardAll) {
        for (JournalFiles::Taken &taken : left.journals)
            JournalFiles::remove(taken.path, std::move(taken.lock));
        return;
    }
    // The front journal is the one askAll names in its question. `one` tells restore whether the
    // question compared the file with the journal: askOne does, askAll does not.
    if (answer == Answer::Restore)
        restore(left.journals.front(), one);
    // The others are let go as they are, for the next start.
}

void RestoreOffer::tellKeptAside(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    showMessage(&m_window, Message{toQString(CommandTexts::JournalsKeptAside) + QLatin1Char('\n')
                                       + QDir::toNativeSeparators(paths.join(QLatin1Char('\n'))),
                                   {}, MessageIcon::Warning});
}

Answer RestoreOffer::askOne(const JournalFiles::Taken &taken)
{
    const journal::Header &header = taken.summary.header;
    const FileIdentity now = FileIdentity::of(fromUtf8(header.sourcePath));
    const bool gone = now.kind == FileIdentity::Kind::Missing;
    // A missing file is ruled out first, so that it is reported as gone and not as changed.
    const bool changed = !gone && !JournalReplay::isTheFile(now, header);
    const When when = timeOf(taken.summary.lastTimeMs);
    const bool dated = when.known();
    // Two tests pick one of six texts: the file's state chooses the wording, and the time chooses
    // the dated or undated form. A changed file with an implausible time, for instance, gets
    // RestoreChangedUndated.
    const std::string_view text = gone    ? (dated ? CommandTexts::RestoreGoneQuestion : ReplayTexts::RestoreGoneUndated)
                                : changed ? (dated ? CommandTexts::RestoreChangedQuestion : ReplayTexts::RestoreChangedUndated)
                                          : (dated ? CommandTexts::RestoreQuestion : ReplayTexts::RestoreUndated);
    const QString name = fromUtf8(header.fileName);
    // A typing run is one change, as it is one undo step.
    const QString asked = toQString(text, qsizetype(taken.summary.changes));
    // The undated texts have a place for the name alone, so date and time are passed only when
    // there is one to show.
    const QString said = dated ? asked.arg(name, when.date, when.time) : asked.arg(name);
    return askQuestion(&m_window, Question{said, {}, MessageIcon::Question,
                                           {Answer::Restore, Answer::Discard, Answer::Later}, Answer::Restore,
                                           Answer::Later});
}

Answer RestoreOffer::askAll(const std::vector<JournalFiles::Taken> &journals)
{
    QStringList lines;
    // With 13 journals, ten lines are listed and RestoreListMore is given the other 3. The cut
    // affects the display only: DiscardAll still removes all 13.
    for (std::size_t i = 0; i < journals.size() && i < MaxListed; ++i) {
        const QString name = fromUtf8(journals[i].summary.header.fileName);
        const When when = timeOf(journals[i].summary.lastTimeMs);
        lines.append(when.known() ? toQString(CommandTexts::RestoreListEntry).arg(name, when.date, when.time) : name);
    }
    if (journals.size() > MaxListed)
        lines.append(toQString(CommandTexts::RestoreListMore, qsizetype(journals.size() - MaxListed)));
    const QString first = fromUtf8(journals.front().summary.header.fileName);
    return askQuestion(&m_window, Question{toQString(CommandTexts::RestoreListQuestion).arg(lines.join(QLatin1Char('\n')), first),
                                           {}, MessageIcon::Question,
                                           {Answer::Restore, Answer::DiscardAll, Answer::Later}, Answer::Restore,
                                           Answer::Later});
}

// Works in a fixed order: read the journal, settle which file to open, open it, check that it is
// the right table, then plan and replay. `taken` keeps the lock until the last line moves it out,
// so the early returns leave the lock with the caller.
void RestoreOffer::restore(JournalFiles::Taken &taken, bool toldChanged)
{
    Found found{taken.path, JournalFiles::readWhole(taken)};
    // readWhole can leave the journal without its lock; that is taken to mean it was set aside,
    // and the user is told its name with the suffix.
    if (!taken.lock) {
        tellKeptAside({taken.path + QLatin1String(JournalFiles::AsideSuffix)});
        return;
    }
    const journal::Header &header = found.contents.header;
    const QString source = fromUtf8(header.sourcePath);
    const QString name = fromUtf8(header.fileName);
    // The file is looked at again, because it may have changed or vanished while the question was
    // open.
    const FileIdentity now = FileIdentity::of(source);
    const bool gone = now.kind == FileIdentity::Kind::Missing;
    // True only when the user has already agreed to a changed file. After askAll it stays false
    // even if the file differs, so the check against the base below still asks.
    const bool changed = toldChanged && !gone && !JournalReplay::isTheFile(now, header);

    // Must exist before openFile runs, as it covers the opening of the table. It is an optional so
    // that it can be ended early, once the journal turns out not to go on with these contents;
    // otherwise it lasts until this method returns.
    std::optional<EditJournal::OpeningToRestore> opening(std::in_place, m_journal);
    QString target = source;
    // The file is gone, so the table the changes were made on is written from the journal's header
    // to a file the user names, and the steps then go onto that.
    if (gone) {
        FileChooserRequest request{toQString(CommandTexts::RestoreNewFileTitle),
                                   {toQString(CommandTexts::RestoreNewFileFilter), toQString(TableTexts::AllFilesFilter)},
                                   0,
                                   QFileInfo(source).absolutePath(),
                                   QStringLiteral("bin")};
        const std::optional<QString> chosen = FileChooserSeam::current().chooseFileToSave(&m_window, request);
        if (!chosen)
            return;
        target = *chosen;
        // writeTable returns the reason for a failure; an empty text means that the table was
        // written.
        if (const QString failed = JournalReplay::writeTable(target, header.base); !failed.isEmpty()) {
            showMessage(&m_window, Message{toQString(CommandTexts::RestoreNewFileFailed) + QLatin1Char('\n')
                                               + QDir::toNativeSeparators(target) + QLatin1Char('\n') + failed,
                                           {}, MessageIcon::Warning});
            return;
        }
    }
    m_files.openFile(target);
    if (!m_journal.goesOnWith(found.contents))
        opening.reset();
    // openFile returns no result, and the user can cancel it at the unsaved-changes question, so
    // the document is asked instead. Its path must match too, as an earlier table may still be
    // loaded. Comparing QFileInfo objects rather than strings lets two spellings of one location
    // count as equal.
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
        showMessage(&m_window, Message{toQString(CommandTexts::RestoreKept).arg(name), {}, MessageIcon::Information});
        return;
    }
    // Onto any other table than their own they go by ID, and what does
    // not fit is said before any goes on.
    journal::ReplayPlan plan = journal::planOnto(m_document.table().Records(), header.base, found.contents.steps);
    if (!plan.misfits.empty() && !RestoreMisfits::restoreTheRest(m_window, name, plan))
        return;
    // From here on the contents hold the planned steps alone, so changes listed as misfits are not
    // replayed. The plan's misfits had to be shown before this point.
    found.contents.steps = std::move(plan.steps);
    // The window's own journal holds them afterwards.
    m_journal.restore(found.path, found.contents, std::move(taken.lock));
}

} // namespace quillmoor
