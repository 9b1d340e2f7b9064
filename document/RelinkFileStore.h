#pragma once

#include "CompressionTool.h"
#include "FileIdentity.h"
#include "ProgramFolder.h"
#include "WorkArea.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace quillmoor {

class RecordTable;

// What became of a file command: ok, or a message for the user (empty when
// there is nothing to say, as after a question answered with no).
struct FileResult
{
    FileResult() = default;
    FileResult(bool done, QString text, QString afterNo = {})
        : ok(done), message(std::move(text)), notice(std::move(afterNo))
    {
    }

    bool ok = false;
    QString message;
    // Said when there is no message: the changed-on-disk question was
    // answered with no, so the user hears that the file was not saved.
    QString notice;
};

// What Open and Save do with files, on paths and tables: the user's file
// copied into a work area of its own, the tool's runs, the load, the check
// of the tool's output and the all-at-once replacement of the user's file.
// It knows nothing of what is open; it says what went wrong through its
// results.
class RelinkFileStore final : public QObject
{
    Q_OBJECT

public:
    // Asks the user a yes-or-no question; true for yes.
    using Confirm = std::function<bool(const QString &question)>;

    // `appDir`: the program's folder (empty: the executable's). The work
    // areas of editors that are gone are removed here.
    explicit RelinkFileStore(const QString &appDir = {}, QObject *parent = nullptr);

    const ProgramFolder &folder() const { return m_folder; }
    // This store's own folder for work files, ending in "/".
    QString workAreaPath() const { return m_area.path(); }
    // How long one run of the compression tool may take; tests shorten it.
    void setToolTimeLimit(std::chrono::milliseconds limit) { m_toolTimeLimit = limit; }

    // Whether `path` lies in the work folder, where no user's file may live
    // (emptying the folder would delete it).
    bool isInWorkFolder(const QString &path) const;

    // Copies the user's file `path`, named `name`, into the work area,
    // expands it there and loads it into `table`. The expanded file is the
    // one Save writes from then on.
    FileResult load(const QString &path, const QString &name, RecordTable &table);

    // The expanded file of the last load that got so far; empty before.
    const QString &expandedPath() const { return m_expandedPath; }

    // Writes `table` where load() expanded it, compresses it there and
    // checks the output, then replaces `target` (named `name`) with it, all
    // at once. `opened` is the file as opened: when the path now names
    // another file, or one with other names, `confirm` is asked first. On
    // success `opened` is the file as saved and the work area is emptied.
    FileResult save(const RecordTable &table, const QString &target, const QString &name, FileIdentity &opened,
                    const Confirm &confirm);

    // Empties the work folder's area of this store.
    void clearWork();

signals:
    // The compression tool starts or ends a run.
    void toolRunning(bool running);

private:
    // Runs `run` on the tool, announcing the run.
    template <class Run>
    CompressionTool::Result runTool(Run run);
    // Removes what a failed Save wrote, so that a retry finds room.
    void removeSaveLeftovers(const QString &expanded) const;

    ProgramFolder m_folder;
    WorkArea m_area;
    QString m_expandedPath;
    std::chrono::milliseconds m_toolTimeLimit = CompressionTool::DefaultTimeLimit;
};

} // namespace quillmoor
