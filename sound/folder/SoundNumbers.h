#pragma once

#include "SoundFolder.h"
#include "SoundUsage.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <vector>

namespace quillmoor {

// The commentary folder's sound numbers against the records' sound values:
// which files no record uses, which records name a number with no file,
// which numbers two teams share, and the next free number. The folder is
// listed off the asking thread, since a large or slow folder takes a while;
// a new folder makes an earlier listing stale.
class SoundNumbers final : public QObject
{
    Q_OBJECT

public:
    enum class State {
        NoFolder,
        Listing,          // the first listing of this folder is on its way
        Listed,
        FolderMissing,    // see problem()
        FolderUnreadable, // see problem()
    };

    explicit SoundNumbers(QObject *parent = nullptr);
    ~SoundNumbers() override;

    // Lists `folder`; an empty one means no folder.
    void setFolder(const QString &folder);
    // Lists the same folder again, as after files were added to it.
    void rescan();
    // The records' sound values (each record's first and second-name sound).
    void setUses(std::vector<sound::SoundUse> uses);

    const QString &folder() const { return m_folder; }
    State state() const { return m_state; }
    // A listing (the first or a rescan) is on its way: what files() says
    // may change at its end.
    bool isListing() const { return m_finished != m_listing; }
    // Why the folder could not be listed, for the user; empty otherwise.
    const QString &problem() const { return m_problem; }
    // The numbers of the folder's files, ascending; empty until listed.
    const std::vector<int> &files() const { return m_files; }
    bool hasFile(int number) const;
    // The name on disk of the file for `number` ("UNNAMED_9000.ADX"), or the
    // name it would have ("unnamed_9000.adx") when the folder has none.
    QString fileNameOf(int number) const;
    // What the files and the uses say of each other; the uses alone until
    // the folder is listed.
    const sound::SoundUsage &usage() const { return m_usage; }
    const std::vector<sound::SoundUse> &uses() const { return m_uses; }

signals:
    // After each listing and each change of the uses.
    void changed();

private:
    void list();
    void listed(quint64 listing, std::vector<sound::SoundFileEntry> files, State state, const QString &reason);
    void analyse();

    QString m_folder;
    State m_state = State::NoFolder;
    QString m_problem;
    std::vector<int> m_files;
    std::vector<QString> m_fileNames; // beside m_files
    std::vector<sound::SoundUse> m_uses;
    sound::SoundUsage m_usage;
    std::atomic<quint64> m_listing = 0;
    quint64 m_finished = 0; // the last listing whose files are in
    QThreadPool m_workers;
};

} // namespace quillmoor
