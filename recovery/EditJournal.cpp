#include "EditJournal.h"

#include "FileIdentity.h"
#include "JournalFiles.h"
#include "JournalReplay.h"
#include "RelinkDocument.h"
#include "WorkAreaLock.h"

#include <QDateTime>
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

// Empty when all of `bytes` went to the system, else its reason. A write the
// disk takes in part goes on: the next one says why it stops.
QString writeAll(QFile &file, const std::vector<std::uint8_t> &bytes)
{
    qint64 done = 0;
    while (done < qint64(bytes.size())) {
        const qint64 now = file.write(reinterpret_cast<const char *>(bytes.data()) + done, qint64(bytes.size()) - done);
        if (now <= 0)
            return file.errorString();
        done += now;
    }
    return {};
}

} // namespace

EditJournal::EditJournal(RelinkDocument &document, const QString &folder)
    : m_document(document), m_folder(folder.isEmpty() ? defaultFolder() : folder), m_base(document, m_folder)
{
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(SyncDelayMs);
    connect(&m_syncTimer, &QTimer::timeout, this, &EditJournal::sync);
    connect(&document, &RelinkDocument::changed, this, [this](const RecordsChange &change) {
        if (change.isAbout(RecordsChange::Kind::Reset))
            forget();
        else if (change.is(RecordsChange::Kind::Reset))
            rebase();
        else if (change.is(RecordsChange::Kind::Values) || change.is(RecordsChange::Kind::Appended))
            touched(change.first, change.last);
    });
    connect(&document, &RelinkDocument::modifiedChanged, this, [this](bool modified) {
        // Saved, or undone back to the file: the journal has nothing to keep.
        if (!modified) {
            forget();
            rebase();
        }
    });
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
    m_base.restart();
}

void EditJournal::touched(int first, int last)
{
    for (int row = first; row <= last; ++row)
        m_touched.push_back(row);
}

void EditJournal::stepTaken()
{
    const QUndoStack &undo = m_document.undoStack();
    // A step that merged into the one before (a typing run) leaves the
    // stack as it was.
    const bool continues = undo.index() == m_lastIndex && undo.count() == m_lastCount;
    m_lastIndex = undo.index();
    m_lastCount = undo.count();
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
    std::sort(m_touched.begin(), m_touched.end());
    m_touched.erase(std::unique(m_touched.begin(), m_touched.end()), m_touched.end());
    for (const int row : m_touched) {
        if (row >= 0 && std::size_t(row) < records.size())
            step.rows.emplace_back(std::uint32_t(row), records[std::size_t(row)]);
    }
    m_touched.clear();
    record(step);
}

void EditJournal::record(const journal::Step &step)
{
    if (!m_file || m_failed) {
        start(step);
        return;
    }
    const std::vector<std::uint8_t> frame = journal::encodeStep(step);
    // To the system at once: a crash of the program loses nothing.
    if (const QString reason = writeAll(*m_file, frame); !reason.isEmpty()) {
        failed(reason);
        return;
    }
    if (!m_syncTimer.isActive())
        m_syncTimer.start();
}

void EditJournal::start(const journal::Step &first)
{
    // After a failed write, steps are missing: one step from the table as
    // opened to the table now stands for them all.
    const std::vector<std::uint8_t> frame = journal::encodeStep(m_failed ? wholeStep(first.timeMs) : first);
    std::optional<JournalBase::Prepared> prepared = m_failed ? std::nullopt : m_base.takePrepared();
    if (!prepared) {
        startAnew(frame);
        return;
    }
    // Its start written ahead: renamed into place, it is the journal.
    const QString path = prepared->path;
    auto file = std::make_unique<QFile>(path + QLatin1String(JournalFiles::PreparedSuffix));
    QString reason;
    if (!file->rename(path)
        || !file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        reason = file->errorString();
    else
        reason = writeAll(*file, frame);
    if (!reason.isEmpty()) {
        file.reset();
        QFile::remove(path + QLatin1String(JournalFiles::PreparedSuffix));
        JournalFiles::remove(path, std::move(prepared->lock));
        failed(reason);
        return;
    }
    started(std::move(file), std::move(prepared->lock), path);
}

void EditJournal::startAnew(const std::vector<std::uint8_t> &frame)
{
    JournalFiles::makeFolder(m_folder);
    const QString path = JournalFiles::newJournalPath(m_folder);
    QString reason;
    std::unique_ptr<WorkAreaLock> lock = WorkAreaLock::create(path + QLatin1String(JournalFiles::LockSuffix), reason);
    if (!lock) {
        failed(reason);
        return;
    }
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: each write reaches the system, and fails with its reason.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                    QFile::ReadOwner | QFile::WriteOwner)) {
        reason = file->errorString();
        JournalFiles::remove(path, std::move(lock));
        failed(reason);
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
    const JournalBase::Packed &base = m_base.take();
    header.checksum = base.checksum;
    reason = writeAll(*file, journal::encodeStartBefore(header, base.count, base.table));
    for (const std::vector<std::uint8_t> &block : base.table) {
        if (reason.isEmpty())
            reason = writeAll(*file, block);
    }
    if (reason.isEmpty())
        reason = writeAll(*file, frame);
    if (!reason.isEmpty()) {
        file.reset();
        JournalFiles::remove(path, std::move(lock));
        failed(reason);
        return;
    }
    started(std::move(file), std::move(lock), path);
}

void EditJournal::started(std::unique_ptr<QFile> file, std::unique_ptr<WorkAreaLock> lock, const QString &path)
{
    m_file = std::move(file);
    m_lock = std::move(lock);
    m_path = path;
    m_failed = false;
    // Written: a new journal, after a failed write, packs the table again.
    m_base.release();
    dropPrevious();
    m_syncTimer.start();
}

void EditJournal::failed(const QString &reason)
{
    m_syncTimer.stop();
    m_file.reset();
    if (m_lock) {
        // What it holds stands (a frame cut short is dropped on reading):
        // better than nothing until a new one holds everything.
        dropPrevious();
        m_previousPath = m_path;
        m_previousLock = std::move(m_lock);
        m_path.clear();
    }
    if (m_failed)
        return;
    m_failed = true;
    emit unprotected(reason);
}

journal::Step EditJournal::wholeStep(std::int64_t timeMs) const
{
    const std::vector<RelinkRecord> &records = m_document.table().Records();
    journal::Step step;
    step.timeMs = timeMs;
    step.countAfter = std::uint32_t(records.size());
    const std::size_t saved = m_document.fileState() == RelinkDocument::FileState::Loaded
                                ? std::size_t(m_document.savedCount()) : 0;
    for (std::size_t row = 0; row < records.size(); ++row) {
        if (row >= saved || records[row] != m_document.savedRecord(std::int32_t(row)))
            step.rows.emplace_back(std::uint32_t(row), records[row]);
    }
    return step;
}

void EditJournal::dropPrevious()
{
    if (m_previousLock)
        JournalFiles::remove(m_previousPath, std::move(m_previousLock));
    m_previousPath.clear();
}

bool EditJournal::goesOnWith(const journal::Contents &journal) const
{
    // A frame cut short would sit before the next one appended, and the
    // journal would read as damaged: such a journal is written anew.
    return !m_file && journal.state == journal::State::Complete
        && JournalReplay::isTheFile(FileIdentity::of(m_document.sourcePath()), journal.header)
        && JournalReplay::isTheBase(m_document, journal.header);
}

void EditJournal::restore(const QString &path, const journal::Contents &journal, std::unique_ptr<WorkAreaLock> lock)
{
    // This window's now: no other is offering it back.
    if (lock)
        lock->setNote({});
    if (goesOnWith(journal)) {
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            m_lock = std::move(lock);
            m_file = std::move(file);
            m_path = path;
            // Its header is written: the packed table is not needed.
            m_base.release();
            m_restoring = true;
            JournalReplay::replay(m_document, journal.steps, JournalReplay::Heard::FirstAndLast);
            m_restoring = false;
            return;
        }
    }
    // Written anew as the steps are replayed; the old one goes only once
    // the new one holds them all.
    JournalReplay::replay(m_document, journal.steps);
    if (m_file && !m_failed) {
        JournalFiles::remove(path, std::move(lock));
        return;
    }
    dropPrevious();
    m_previousPath = path;
    m_previousLock = std::move(lock);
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
    m_syncTimer.stop();
    m_file.reset();
    if (m_lock)
        JournalFiles::remove(m_path, std::move(m_lock));
    m_path.clear();
    dropPrevious();
    m_failed = false;
}

} // namespace quillmoor
