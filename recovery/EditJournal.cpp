/*
 * Records the undo steps of an unsaved document in a journal file, as the new contents of the rows
 * they changed. The document's change signals collect row numbers in m_touched, and the undo
 * stack's indexChanged then turns them into one step, so the row signals have to come first. The
 * file and its lock are made only when the first step is appended, and the header holds m_base,
 * the records the steps apply to. Saving, opening another file and destruction end in forget(),
 * which deletes the journal.
 */
#include "EditJournal.h"

#include "FileIdentity.h"
#include "JournalFiles.h"
#include "JournalReplay.h"
#include "RelinkDocument.h"
#include "WorkAreaLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace quillmoor {

namespace {

// Edits reach the system at once, and the disk within this time.
constexpr int SyncDelayMs = 1000;

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

} // namespace

EditJournal::EditJournal(RelinkDocument &document, const QString &folder)
    : m_document(document), m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(SyncDelayMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &EditJournal::sync);
    connect(&document, &RelinkDocument::opening, this, &EditJournal::forget);
    connect(&document, &RelinkDocument::opened, this, &EditJournal::rebase);
    connect(&document, &RelinkDocument::modifiedChanged, this, [this](bool modified) {
        // Saved, or undone back to the file: the journal has nothing to keep.
        if (!modified) {
            forget();
            rebase();
        }
    });
    connect(&document, &RelinkDocument::recordsChanged, this, &EditJournal::touched);
    connect(&document, &RelinkDocument::recordsAppended, this, &EditJournal::touched);
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, &EditJournal::stepTaken);
    rebase();
}

EditJournal::~EditJournal()
{
    // The window ends cleanly: nothing of the journal is needed.
    forget();
}

QString EditJournal::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/journals");
}

void EditJournal::rebase()
{
    m_touched.clear();
    const QUndoStack &undo = m_document.undoStack();
    m_lastIndex = undo.index();
    m_lastCount = undo.count();
    if (m_document.fileState() == RelinkDocument::FileState::Loaded)
        m_base = m_document.table().Records();
    else
        m_base.clear();
}

void EditJournal::touched(int first, int last)
{
    for (int row = first; row <= last; ++row)
        m_touched.push_back(row);
}

void EditJournal::stepTaken()
{
    // Compared with the values at the last signal: from index 3 of 3, a merged keystroke leaves 3
    // and 3, a new step gives 4 and 4, and an undo gives 2 and 3.
    const QUndoStack &undo = m_document.undoStack();
    // A step that merged into the one before (a typing run) leaves the
    // stack as it was.
    const bool continues = undo.index() == m_lastIndex && undo.count() == m_lastCount;
    m_lastIndex = undo.index();
    m_lastCount = undo.count();
    // The rows are dropped as well, or they would be written again with the next step the user
    // takes.
    if (m_restoring) {
        m_touched.clear();
        return;
    }
    if (!m_document.isModified() || m_document.sourcePath().isEmpty())
        return;
    const std::vector<RelinkRecord> &records = m_document.table().Records();
    journal::Step step;
    step.timeMs = QDateTime::currentMSecsSinceEpoch();
    step.continues = continues;
    step.countAfter = std::uint32_t(records.size());
    // A row reported several times is stored once, with its content as it is now: rows 5, 2, 5
    // become 2, 5.
    std::sort(m_touched.begin(), m_touched.end());
    m_touched.erase(std::unique(m_touched.begin(), m_touched.end()), m_touched.end());
    for (const int row : m_touched) {
        // Rows beyond the new end have no content to store; countAfter tells of the shorter table.
        // If 10 records become 8 and rows 7, 8 and 9 were touched, only row 7 is stored.
        if (row >= 0 && std::size_t(row) < records.size())
            step.rows.emplace_back(std::uint32_t(row), records[std::size_t(row)]);
    }
    m_touched.clear();
    append(step);
}

void EditJournal::start()
{
    if (!QDir().mkpath(m_folder)) {
        m_failed = true;
        return;
    }
    m_path = JournalFiles::newJournalPath(m_folder);
    QString reason;
    // The lock comes before the journal file, because JournalFiles::abandoned() takes a journal
    // without a held lock for one whose window is gone.
    m_lock = WorkAreaLock::create(m_path + QLatin1String(JournalFiles::LockSuffix), reason);
    m_file = std::make_unique<QFile>(m_path);
    if (!m_lock || !m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        forget();
        // Set after forget(), which clears the flag; in the other order, every later step would
        // try to start a journal again.
        m_failed = true;
        return;
    }
    journal::Header header;
    header.createdMs = QDateTime::currentMSecsSinceEpoch();
    header.sourcePath = utf8(m_document.sourcePath());
    header.fileName = utf8(m_document.fileName());
    const FileIdentity identity = FileIdentity::of(m_document.sourcePath());
    header.device = identity.device;
    header.inode = identity.inode;
    header.size = identity.size;
    header.modifiedNs = identity.modifiedNs;
    // The current table already contains the step that led here, so the header takes the records
    // from before it, and replaying the steps onto them gives the table.
    header.base = m_base;
    const QByteArray digest = JournalReplay::digestOf(m_base);
    header.checksum.assign(digest.begin(), digest.end());
    const std::vector<std::uint8_t> bytes = journal::encodeStart(header);
    if (m_file->write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        m_failed = true;
}

void EditJournal::append(const journal::Step &step)
{
    // After a failed write no more steps are added until forget() clears the flag, so none follows
    // a frame that may be incomplete.
    if (m_failed)
        return;
    if (!m_file)
        start();
    if (!m_file || m_failed)
        return;
    const std::vector<std::uint8_t> frame = journal::encodeStep(step);
    // To the system at once: a crash of the program loses nothing.
    if (m_file->write(reinterpret_cast<const char *>(frame.data()), qint64(frame.size())) != qint64(frame.size())
        || !m_file->flush()) {
        m_failed = true;
        return;
    }
    // A running timer is not restarted, so steady typing cannot put the sync off: steps at 0 ms
    // and 900 ms both go to the disk at about 1000 ms.
    if (!m_syncTimer.isActive())
        m_syncTimer.start();
}

void EditJournal::restore(const QString &path, const journal::Contents &journal)
{
    const journal::Header &header = journal.header;
    // A frame cut short would sit before the next one appended, and the
    // journal would read as damaged: such a journal is written anew.
    const bool goesOn = !m_file && journal.state == journal::State::Complete
                     && JournalReplay::isTheFile(FileIdentity::of(m_document.sourcePath()), header)
                     && JournalReplay::isTheBase(m_document, header);
    if (goesOn) {
        QString reason;
        auto lock = WorkAreaLock::create(path + QLatin1String(JournalFiles::LockSuffix), reason);
        auto file = std::make_unique<QFile>(path);
        if (lock && file->open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_lock = std::move(lock);
            m_file = std::move(file);
            m_path = path;
            // stepTaken() runs during the replay and must see this flag, or it would append the
            // steps a second time to the file they came from.
            m_restoring = true;
            JournalReplay::replay(m_document, journal.steps);
            m_restoring = false;
            return;
        }
    }
    // Here m_restoring is false, so stepTaken() treats the replayed steps as new edits for this
    // window's own journal. The old file is removed only after the replay, so a crash halfway
    // leaves it to be found again.
    JournalReplay::replay(m_document, journal.steps);
    JournalFiles::remove(path);
}

void EditJournal::sync()
{
    m_syncTimer.stop();
    if (!m_file)
        return;
    // The flush hands Qt's buffer to the system first, since the calls below put on the disk only
    // what the system already has.
    m_file->flush();
#ifdef Q_OS_UNIX
    ::fdatasync(m_file->handle());
#elif defined(Q_OS_WIN)
    ::_commit(m_file->handle());
#endif
}

void EditJournal::forget()
{
    // The file is closed before it is removed, because Windows does not delete a file that QFile
    // still holds open.
    m_syncTimer.stop();
    m_file.reset();
    m_lock.reset();
    if (!m_path.isEmpty())
        JournalFiles::remove(m_path);
    m_path.clear();
    m_failed = false;
}

} // namespace quillmoor
