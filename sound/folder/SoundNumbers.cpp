/*
 * Lists a folder's sound files on one worker thread and sets their numbers against the uses it is
 * given. setFolder() and rescan() both go through list(), whose job posts its result back to
 * listed() on this object's thread. m_listing numbers the requests, and a result with an older
 * number is dropped. analyse() runs before each changed(), so that a listener reads a usage made
 * from the current files and uses.
 */
#include "SoundNumbers.h"

#include "NativePath.h"
#include "SystemReason.h"
#include "SoundFileName.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace quillmoor {

SoundNumbers::SoundNumbers(QObject *parent) : QObject(parent)
{
    m_workers.setMaxThreadCount(1);
    analyse();
}

SoundNumbers::~SoundNumbers()
{
    // Makes jobs still queued return at their first check, so the wait is for one running listing
    // at most.
    ++m_listing;
    // A listing under way may still post its result here; it is dropped
    // with this object.
    m_workers.waitForDone();
}

void SoundNumbers::setFolder(const QString &folder)
{
    // A folder that could not be listed is tried again.
    if (folder == m_folder && (m_state == State::Listed || m_state == State::Listing))
        return;
    m_folder = folder;
    m_files.clear();
    m_fileNames.clear();
    m_problem.clear();
    list();
}

void SoundNumbers::rescan()
{
    list();
}

void SoundNumbers::setUses(std::vector<sound::SoundUse> uses)
{
    m_uses = std::move(uses);
    analyse();
    emit changed();
}

bool SoundNumbers::hasFile(int number) const
{
    return std::binary_search(m_files.begin(), m_files.end(), number);
}

QString SoundNumbers::fileNameOf(int number) const
{
    // Finds the first number not below the one asked for. With files 9000 and 9004, asking for
    // 9002 lands on 9004, which differs, so the made-up name is returned.
    const auto at = std::lower_bound(m_files.begin(), m_files.end(), number);
    if (at != m_files.end() && *at == number)
        return m_fileNames[std::size_t(at - m_files.begin())];
    return QString::fromStdString(sound::soundFileName(number));
}

void SoundNumbers::list()
{
    const quint64 listing = ++m_listing;
    if (m_folder.isEmpty()) {
        // No job is started, so the request ends here; otherwise isListing() would stay true.
        m_finished = listing;
        m_state = State::NoFolder;
        m_files.clear();
        m_fileNames.clear();
        m_problem.clear();
        analyse();
        emit changed();
        return;
    }
    if (m_state != State::Listed)
        m_state = State::Listing;
    // A copy for the worker, which must not read m_folder while this thread may change it.
    const std::filesystem::path folder = toNativePath(m_folder);
    m_workers.start([this, listing, folder] {
        if (m_listing != listing)
            return;
        std::error_code error;
        std::vector<sound::SoundFileEntry> files = sound::listSoundFiles(folder, error);
        const State state = !error                                          ? State::Listed
                          : error == std::errc::no_such_file_or_directory ? State::FolderMissing
                                                                          : State::FolderUnreadable;
        const QString reason = error ? systemReasonText(error) : QString();
        // Queued to this object's thread, where the files and the state are changed without a
        // lock.
        QMetaObject::invokeMethod(
            this, [this, listing, files = std::move(files), state, reason]() mutable {
                listed(listing, std::move(files), state, reason);
            },
            Qt::QueuedConnection);
    });
}

void SoundNumbers::listed(quint64 listing, std::vector<sound::SoundFileEntry> files, State state,
                          const QString &reason)
{
    // Asked again here, since a newer request may have come after the worker's own check.
    if (listing != m_listing)
        return;
    m_finished = listing;
    const QString shown = QDir::toNativeSeparators(m_folder);
    m_state = state;
    m_files.clear();
    m_fileNames.clear();
    // Both lists grow together, since fileNameOf() uses one index for the two.
    for (const sound::SoundFileEntry &file : files) {
        m_files.push_back(file.number);
        m_fileNames.push_back(fromNativePath(file.name));
    }
    m_problem.clear();
    if (state == State::FolderMissing)
        m_problem = QCoreApplication::translate("Quillmoor", "The commentary folder is not there any more: %1").arg(shown);
    else if (state == State::FolderUnreadable)
        m_problem = QCoreApplication::translate("Quillmoor", "The commentary folder cannot be read: %1 (%2)").arg(shown, reason);
    analyse();
    emit changed();
}

void SoundNumbers::analyse()
{
    m_usage = sound::analyseSoundUsage(m_files, m_uses);
}

} // namespace quillmoor
