#include "RelinkFileStore.h"

#include "RecordTable.h"
#include "DocumentTexts.h"
#include "FileReplacement.h"
#include "NativePath.h"
#include "SystemReason.h"
#include "ToolCompressor.h"
#include "ToolError.h"
#include "ToolLimits.h"
#include "ToolReasons.h"
#include "UserFile.h"
#include "WorkFileName.h"
#include "WorkFolderCleaning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace quillmoor {

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Empty parts are dropped, so a reason the system did not give leaves no blank line: {"A", "",
// "B"} becomes "A\nB".
QString lines(std::initializer_list<QString> parts)
{
    QStringList list;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            list.append(part);
    }
    return list.join(QLatin1Char('\n'));
}

QString folderLine(const QString &path)
{
    return lines({toQString(DocumentTexts::FolderLine), nativePath(QFileInfo(path).absolutePath())});
}

// Writes the bytes of the user's file to the new file `target` (which must
// not exist). A write that fails says why in the system's words, and nothing
// is left behind.
bool writeCopy(const std::vector<std::uint8_t> &bytes, const QString &target, QString &error)
{
    QFile output(target);
    // NewOnly makes the open fail if the target exists, so the remove() below can only delete a
    // file this call created. Unbuffered lets a full disk show up in the write itself, not in a
    // later flush.
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        error = output.errorString();
        return false;
    }
    if (!writeAll(output, reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()), error)) {
        output.close();
        output.remove();
        return false;
    }
    return true;
}

// Why the user's file could not be read: the system's words, or our own
// sentence when the path is no file or another program holds it.
QString readFailure(const std::error_code &reason)
{
    if (reason.category() == notAFileCategory() || reason == FileInUse::ByAnotherProgram)
        return reasonText(reasonSentence(reason));
    return systemReasonText(reason);
}

QByteArray encodedTable(const std::vector<RelinkRecord> &records)
{
    // The buffer starts uninitialized, so encodeTable has to fill every byte that fileSizeFor
    // counted for the same records.
    QByteArray bytes(qsizetype(relink::fileSizeFor(records.size())), Qt::Uninitialized);
    relink::encodeTable(records, reinterpret_cast<std::uint8_t *>(bytes.data()));
    return bytes;
}

} // namespace

// m_area is built from m_folder, so m_folder must stay declared before it in the class.
RelinkFileStore::RelinkFileStore(const QString &appDir, QObject *parent)
    : QObject(parent), m_folder(appDir), m_area(m_folder.workFolder())
{
    WorkArea::removeAbandoned(m_folder.workFolder());
}

bool RelinkFileStore::isInWorkFolder(const QString &path) const
{
    const QFileInfo chosen(path);
    const QFileInfo work(m_folder.workFolder());
    // Without this check a missing folder would give an empty canonical path, and the prefix test
    // below would then be against "/" alone, which matches every absolute Unix path.
    if (!work.isDir())
        return false;
    // Links in the folder part are resolved, so a path reaching the work folder through a link is
    // still caught. The added "/" keeps a sibling out: "/app/work2" does not start with
    // "/app/work/".
    const QString folder = chosen.absoluteDir().canonicalPath();
    const QString workPath = work.canonicalFilePath();
    return folder == workPath || folder.startsWith(workPath + QLatin1Char('/'));
}

FileResult RelinkFileStore::load(const QString &path, const QString &name, RecordTable &table)
{
    const QString W = m_folder.workFolder();
    if (!QFileInfo(W).isDir())
        return {false, lines({toQString(DocumentTexts::WorkFolderMissing), nativePath(W)})};
    // Read through the one reader of users' files: a pipe, a device or a
    // folder is refused before a byte is read, and the tool's bound counts
    // what is read, not the size reported.
    UserFileRead source = readUserFile(toNativePath(path), zlibtool::MaxCompressedInputSize);
    if (source.tooLarge) {
        // The tool would refuse it after the whole file was copied.
        return {false, lines({toQString(DocumentTexts::ExpandFailed),
                              toolFailureText(zlibtool::ToolError::InputTooLarge)})};
    }
    if (source.error)
        return {false, lines({toQString(DocumentTexts::CopyFailed), nativePath(path), readFailure(source.error)})};
    QString areaError;
    if (!m_area.ensure(areaError))
        return {false, lines({toQString(DocumentTexts::CopyFailed), nativePath(path), areaError})};

    const QString WC = m_area.path() + workCopyName(name);
    if (QFileInfo::exists(WC) && !QFile::remove(WC))
        return {false, lines({toQString(DocumentTexts::StaleOutputStays), nativePath(WC)})};
    QString why;
    if (!writeCopy(source.bytes, WC, why))
        return {false, lines({toQString(DocumentTexts::CopyFailed), nativePath(path), why, folderLine(WC)})};
    // The copy holds them: the table that comes is not loaded beside them.
    source.bytes = std::vector<std::uint8_t>();

    const CompressionTool::Result expanded =
        runTool([&](const CompressionTool &tool) { return tool.expand(WC); });
    if (!expanded.ok)
        return {false, expanded.message};

    m_expandedPath = expanded.outputPath;
    if (const LoadError error = table.load(toNativePath(m_expandedPath)); error != LoadError::None)
        return {false, lines({toQString(DocumentTexts::NotLoaded), toQString(describe(error))})};
    if (table.Count() <= 0)
        return {false, toQString(DocumentTexts::NoRecords)};
    return {true, {}};
}

// The guard's destructor sends toolRunning(false) after the run's result is ready, also when the
// run throws, so the two signals stay paired. The tool object is made anew for each run and so
// picks up the current time limit.
template <class Run>
CompressionTool::Result RelinkFileStore::runTool(Run run)
{
    struct Announcement
    {
        RelinkFileStore &store;
        explicit Announcement(RelinkFileStore &s) : store(s) { emit store.toolRunning(true); }
        ~Announcement() { emit store.toolRunning(false); }
    } announcement(*this);
    return run(CompressionTool(m_folder.tool(), m_toolTimeLimit));
}

FileResult RelinkFileStore::save(const RecordTable &table, const QString &target, const QString &name, FileIdentity &opened,
                                 const Confirm &confirm)
{
    const QString W = m_folder.workFolder();
    if (!QFileInfo(W).isDir()) {
        return {false, lines({toQString(DocumentTexts::SaveError),
                              toQString(DocumentTexts::WorkFolderMissing), nativePath(W)})};
    }
    QString areaError;
    if (!m_area.ensure(areaError))
        return {false, lines({toQString(DocumentTexts::SaveError), areaError})};
    errno = 0;
    const QString &L = m_expandedPath;
    if (L.isEmpty() || !table.save(toNativePath(L))) {
        const int reason = errno;
        removeSaveLeftovers(L);
        if (reason == 0)
            return {false, toQString(DocumentTexts::SaveError)};
        return {false, lines({toQString(DocumentTexts::SaveError),
                              QString::fromLocal8Bit(std::strerror(reason)), folderLine(L)})};
    }
    // Only an output that expands back to the table may go over the user's file.
    const QByteArray expected = encodedTable(table.Records());
    const CompressionResult compressed =
        runTool([&](const CompressionTool &tool) { return ToolCompressor(tool, L).compress(expected); });
    if (!compressed.ok) {
        removeSaveLeftovers(L);
        return {false, compressed.message};
    }

    // The path must still name the file that was opened, unless it is gone.
    const FileIdentity now = FileIdentity::of(target);
    if (now.kind == FileIdentity::Kind::Other) {
        removeSaveLeftovers(L);
        return {false, lines({toQString(DocumentTexts::NotAPlainFile), nativePath(target)})};
    }
    if (now.kind == FileIdentity::Kind::PlainFile) {
        const bool changed = !now.sameAs(opened);
        if (changed && !confirm(toQString(DocumentTexts::ChangedOnDisk).arg(name))) {
            removeSaveLeftovers(L);
            return {false, {}, toQString(DocumentTexts::NotSaved).arg(name)};
        }
        if (now.links > 1 && !confirm(toQString(DocumentTexts::HardLinks, now.links - 1).arg(name))) {
            removeSaveLeftovers(L);
            return {false, {}};
        }
    }

    QString error;
    if (!replaceFile(compressed.outputPath, target, error)) {
        removeSaveLeftovers(L);
        return {false, lines({toQString(DocumentTexts::ReplaceFailed), nativePath(target), error})};
    }
    opened = FileIdentity::of(target);
    clearWork();
    return {true, {}};
}

// Works at any stage of a failed Save: the names are derived from the expanded file's path, and
// removing one that was never written does nothing.
void RelinkFileStore::removeSaveLeftovers(const QString &expanded) const
{
    const QString compressed = expanded + CompressionTool::CompressedSuffix;
    for (const QString &path : {expanded, compressed, compressed + CompressionTool::ExpandedSuffix})
        QFile::remove(path);
    // The tool's temporary files, from a run that was stopped.
    removeToolTemporaryFiles(m_area.path());
}

void RelinkFileStore::clearWork()
{
    m_area.clear();
}

} // namespace quillmoor
