#include "RelinkDocument.h"

#include "DocumentTexts.h"
#include "FileReplacement.h"
#include "NumberText.h"
#include "PatchPlan.h"
#include "RecordAddCommand.h"
#include "RecordEditCommand.h"
#include "RecordsImportCommand.h"
#include "ToolError.h"
#include "ToolLimits.h"
#include "UserFile.h"
#include "WorkFileName.h"
#include "WorkFolderCleaning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillmoor {

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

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

std::filesystem::path toPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString fromPath(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.u16string());
}

// Writes the bytes of the user's file to the new file `target` (which must
// not exist). A write that fails says why in the system's words, and nothing
// is left behind.
bool writeCopy(const std::vector<std::uint8_t> &bytes, const QString &target, QString &error)
{
    QFile output(target);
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

// Why the user's file could not be read: the system's words, or what the
// path names when it is no file.
QString readFailure(const std::error_code &reason)
{
    if (reason.category() == notAFileCategory())
        return QString::fromStdString(reasonSentence(reason));
    return QString::fromLocal8Bit(reason.message());
}

QByteArray encodedTable(const std::vector<RelinkRecord> &records)
{
    QByteArray bytes(qsizetype(relink::fileSizeFor(records.size())), Qt::Uninitialized);
    relink::encodeTable(records, reinterpret_cast<std::uint8_t *>(bytes.data()));
    return bytes;
}

} // namespace

RelinkDocument::RelinkDocument(TeamListHost *host, const QString &appDir, QObject *parent)
    : QObject(parent), m_table(host), m_folder(appDir), m_area(m_folder.workFolder())
{
    WorkArea::removeAbandoned(m_folder.workFolder());
}

RelinkDocument::~RelinkDocument() = default;

bool RelinkDocument::isInWorkFolder(const QString &P) const
{
    const QFileInfo chosen(P);
    const QFileInfo work(m_folder.workFolder());
    if (!work.isDir())
        return false;
    const QString folder = chosen.absoluteDir().canonicalPath();
    const QString workPath = work.canonicalFilePath();
    return folder == workPath || folder.startsWith(workPath + QLatin1Char('/'));
}

RelinkDocument::Result RelinkDocument::open(const QString &P, const QString &T)
{
    m_sourcePath = P;
    m_fileName = T;
    m_state = FileState::Failed;
    m_undo.clear();
    m_openedFile = FileIdentity::of(P);
    m_openedCount = 0;
    m_openedRecords.clear();
    emit opening();
    Result result = loadChosenFile(P, T);
    if (result.ok) {
        m_state = FileState::Loaded;
        m_openedCount = m_table.Count();
        markSaved();
    }
    emit opened();
    return result;
}

void RelinkDocument::openRecords(std::vector<RelinkRecord> records, const QString &name)
{
    m_sourcePath.clear();
    m_fileName = name;
    m_state = FileState::Failed;
    m_undo.clear();
    m_openedFile = {};
    m_openedCount = 0;
    m_openedRecords.clear();
    emit opening();
    m_table.setRecords(std::move(records));
    if (m_table.Count() > 0) {
        m_state = FileState::Loaded;
        m_openedCount = m_table.Count();
        markSaved();
    }
    emit opened();
}

RelinkDocument::Result RelinkDocument::loadChosenFile(const QString &P, const QString &T)
{
    const QString W = m_folder.workFolder();
    if (!QFileInfo(W).isDir())
        return {false, lines({toQString(DocumentTexts::WorkFolderMissing), nativePath(W)})};
    // Read through the one reader of users' files: a pipe, a device or a
    // folder is refused before a byte is read, and the tool's bound counts
    // what is read, not the size reported.
    const UserFileRead source = readUserFile(toPath(P), zlibtool::MaxCompressedInputSize);
    if (source.tooLarge) {
        // The tool would refuse it after the whole file was copied.
        return {false, lines({toQString(DocumentTexts::ExpandFailed),
                              QStringLiteral("zlibtool: ")
                                  + toQString(zlibtool::toolErrorText(zlibtool::ToolError::InputTooLarge))})};
    }
    if (source.error)
        return {false, lines({toQString(DocumentTexts::CopyFailed), nativePath(P), readFailure(source.error)})};
    QString areaError;
    if (!m_area.ensure(areaError))
        return {false, lines({toQString(DocumentTexts::CopyFailed), nativePath(P), areaError})};

    const QString WC = m_area.path() + workCopyName(T);
    if (QFileInfo::exists(WC) && !QFile::remove(WC))
        return {false, lines({toQString(DocumentTexts::StaleOutputStays), nativePath(WC)})};
    QString why;
    if (!writeCopy(source.bytes, WC, why))
        return {false, lines({toQString(DocumentTexts::CopyFailed), nativePath(P), why, folderLine(WC)})};

    const CompressionTool::Result expanded =
        runTool([&](const CompressionTool &tool) { return tool.expand(WC); });
    if (!expanded.ok)
        return {false, expanded.message};

    if (!m_table.Wczytaj(toPath(expanded.outputPath))) {
        return {false, lines({toQString(DocumentTexts::NotLoaded),
                              toQString(describe(m_table.LastLoadError()))})};
    }
    if (m_table.Count() <= 0)
        return {false, toQString(DocumentTexts::NoRecords)};
    return {true, {}};
}

template <class Run>
CompressionTool::Result RelinkDocument::runTool(Run run)
{
    struct Announcement
    {
        RelinkDocument &document;
        explicit Announcement(RelinkDocument &d) : document(d) { emit document.toolRunning(true); }
        ~Announcement() { emit document.toolRunning(false); }
    } announcement(*this);
    return run(CompressionTool(m_folder.tool(), m_toolTimeLimit));
}

RelinkDocument::Result RelinkDocument::save(const Confirm &confirm)
{
    if (m_state == FileState::Failed) {
        // The table may still hold the records of the file opened before,
        // or none: nothing of it may go over the file just chosen.
        return {false, toQString(DocumentTexts::SaveError)};
    }
    const QString W = m_folder.workFolder();
    if (m_state == FileState::Loaded && !QFileInfo(W).isDir()) {
        return {false, lines({toQString(DocumentTexts::SaveError),
                              toQString(DocumentTexts::WorkFolderMissing), nativePath(W)})};
    }
    if (m_state == FileState::Loaded) {
        QString areaError;
        if (!m_area.ensure(areaError))
            return {false, lines({toQString(DocumentTexts::SaveError), areaError})};
    }
    errno = 0;
    if (!m_table.Zapisz({})) {
        const int reason = errno;
        const QString L = fromPath(m_table.Path());
        if (m_state == FileState::Loaded)
            removeSaveLeftovers(L);
        if (m_state != FileState::Loaded || reason == 0)
            return {false, toQString(DocumentTexts::SaveError)};
        return {false, lines({toQString(DocumentTexts::SaveError),
                              QString::fromLocal8Bit(std::strerror(reason)), folderLine(L)})};
    }
    const QString L = fromPath(m_table.Path());
    // Only an output that expands back to the table may go over the user's file.
    const QByteArray expected = encodedTable(m_table.Records());
    const CompressionTool::Result compressed = runTool(
        [&](const CompressionTool &tool) { return tool.compressAndCheck(L, expected); });
    if (!compressed.ok) {
        removeSaveLeftovers(L);
        return {false, compressed.message};
    }

    // The path must still name the file that was opened, unless it is gone.
    const FileIdentity now = FileIdentity::of(m_sourcePath);
    if (now.kind == FileIdentity::Kind::Other) {
        removeSaveLeftovers(L);
        return {false, lines({toQString(DocumentTexts::NotAPlainFile), nativePath(m_sourcePath)})};
    }
    if (now.kind == FileIdentity::Kind::PlainFile) {
        const bool changed = !now.sameAs(m_openedFile);
        if (changed && !confirm(toQString(DocumentTexts::ChangedOnDisk).arg(m_fileName))) {
            removeSaveLeftovers(L);
            return {false, {}, toQString(DocumentTexts::NotSaved).arg(m_fileName)};
        }
        if (now.links > 1
            && !confirm(toQString(DocumentTexts::HardLinks).arg(m_fileName).arg(now.links - 1))) {
            removeSaveLeftovers(L);
            return {false, {}};
        }
    }

    QString error;
    if (!replaceFile(compressed.outputPath, m_sourcePath, error)) {
        removeSaveLeftovers(L);
        return {false, lines({toQString(DocumentTexts::ReplaceFailed), nativePath(m_sourcePath),
                              error})};
    }
    m_openedFile = FileIdentity::of(m_sourcePath);
    clearWork();
    markSaved();
    return {true, {}};
}

void RelinkDocument::removeSaveLeftovers(const QString &expanded) const
{
    const QString compressed = expanded + CompressionTool::CompressedSuffix;
    for (const QString &path : {expanded, compressed, compressed + CompressionTool::ExpandedSuffix})
        QFile::remove(path);
    // The tool's temporary files, from a run that was stopped.
    removeToolTemporaryFiles(m_area.path());
}

void RelinkDocument::clearWork()
{
    m_area.clear();
}

bool RelinkDocument::editValues(std::int32_t row, std::int16_t Pole, std::int16_t FirstValue,
                                std::int16_t TwoValue, int typingRun)
{
    if (row < 0 || row >= m_table.Count())
        return false;
    const RelinkRecord before = m_table.Records()[std::size_t(row)];
    RelinkRecord after = before;
    after.Pole = Pole;
    after.FirstValue = FirstValue;
    after.TwoValue = TwoValue;
    after.ThreeValue = FirstValue;
    if (after != before)
        m_undo.push(new RecordEditCommand(*this, row, before, after, typingRun));
    return true;
}

std::int16_t RelinkDocument::addRecord()
{
    // After a failed Open the ID list no longer matches the table's records.
    if (m_state != FileState::Loaded)
        return 0;
    // Dodaj_Nowy reads and judges the typed ID; the step then holds it.
    const std::int16_t id = m_table.Dodaj_Nowy();
    if (id <= 0)
        return 0;
    m_table.removeLastRecord();
    m_undo.push(new RecordAddCommand(*this, id));
    return id;
}

bool RelinkDocument::applyPlan(const PatchPlan &plan)
{
    if (m_state != FileState::Loaded || plan.empty())
        return false;
    std::vector<std::pair<std::int32_t, RelinkRecord>> before;
    std::vector<std::pair<std::int32_t, RelinkRecord>> after;
    for (const FieldChange &change : plan.changes) {
        const auto row = static_cast<std::int32_t>(change.position);
        if (before.empty() || before.back().first != row) {
            before.emplace_back(row, m_table.Records().at(change.position));
            after.push_back(before.back());
        }
        RelinkRecord &record = after.back().second;
        switch (change.field) {
        case PlannedField::Status:
            record.Pole = change.newValue;
            break;
        case PlannedField::FirstSound:
            record.FirstValue = change.newValue;
            break;
        case PlannedField::SecondNameSound:
            record.TwoValue = change.newValue;
            break;
        case PlannedField::OtherSoundsId:
            record.ThreeValue = change.newValue;
            break;
        }
    }
    m_undo.push(new RecordsImportCommand(*this, std::move(before), std::move(after), plan.added));
    return true;
}

std::vector<RelinkRecord> RelinkDocument::recordsChangedSinceOpen() const
{
    std::vector<RelinkRecord> changed;
    if (m_state != FileState::Loaded)
        return changed;
    const std::vector<RelinkRecord> &records = m_table.Records();
    for (const auto &[row, original] : m_openedRecords) {
        if (records.at(std::size_t(row)) != original)
            changed.push_back(records[std::size_t(row)]);
    }
    changed.insert(changed.end(), records.begin() + m_openedCount, records.end());
    return changed;
}

void RelinkDocument::putRecords(std::span<const std::pair<std::int32_t, RelinkRecord>> records)
{
    if (records.empty())
        return;
    std::int32_t first = records.front().first;
    std::int32_t last = first;
    for (const auto &[row, record] : records) {
        const RelinkRecord before = m_table.Records().at(std::size_t(row));
        m_table.setRecord(row, record);
        noteChange(row, before);
        first = std::min(first, row);
        last = std::max(last, row);
    }
    emit recordsChanged(first, last);
}

void RelinkDocument::appendRecords(std::span<const RelinkRecord> records)
{
    if (records.empty())
        return;
    const std::int32_t first = m_table.Count();
    for (const RelinkRecord &record : records) {
        if (m_table.appendRecord(record.ID) == 0)
            break;
        m_table.setRecord(m_table.Count() - 1, record);
        noteArrival(m_table.Count() - 1);
    }
    updateModified();
    if (m_table.Count() > first)
        emit recordsAppended(first, m_table.Count() - 1);
}

void RelinkDocument::dropLastRecords(std::int32_t count)
{
    const std::int32_t last = m_table.Count() - 1;
    std::int32_t dropped = 0;
    for (; dropped < count; ++dropped) {
        const std::int32_t row = m_table.Count() - 1;
        if (row < 0)
            break;
        const RelinkRecord leaving = m_table.Records().back();
        if (!m_table.removeLastRecord())
            break;
        noteDeparture(row, leaving);
    }
    updateModified();
    if (dropped > 0)
        emit recordsRemoved(last - dropped + 1, last);
}

void RelinkDocument::putRecord(std::int32_t row, const RelinkRecord &record)
{
    const RelinkRecord before = m_table.Records().at(std::size_t(row));
    m_table.setRecord(row, record);
    noteChange(row, before);
    emit recordChanged(row);
}

void RelinkDocument::changeValues(std::int32_t row, const RelinkRecord &values)
{
    const RelinkRecord before = m_table.Records().at(std::size_t(row));
    m_table.Zmien_Dane(row, values.Pole, values.FirstValue, values.TwoValue);
    noteChange(row, before);
    emit recordChanged(row);
}

void RelinkDocument::appendRecord(std::int16_t id)
{
    m_table.appendRecord(id);
    const std::int32_t row = m_table.Count() - 1;
    noteArrival(row);
    updateModified();
    emit recordAppended(row);
}

void RelinkDocument::dropLastRecord()
{
    const std::int32_t row = m_table.Count() - 1;
    if (row < 0)
        return;
    const RelinkRecord leaving = m_table.Records().back();
    if (!m_table.removeLastRecord())
        return;
    noteDeparture(row, leaving);
    updateModified();
    emit recordRemoved(row);
}

void RelinkDocument::markSaved()
{
    m_savedCount = m_table.Count();
    m_savedRecords.clear();
    m_differing.clear();
    updateModified();
}

void RelinkDocument::noteChange(std::int32_t row, const RelinkRecord &before)
{
    if (row < m_openedCount)
        m_openedRecords.try_emplace(row, before);
    if (row >= m_savedCount)
        return; // an added record differs whatever it holds
    const auto saved = m_savedRecords.try_emplace(row, before).first->second;
    if (m_table.Records()[std::size_t(row)] == saved)
        m_differing.erase(row);
    else
        m_differing.insert(row);
    updateModified();
}

void RelinkDocument::noteDeparture(std::int32_t row, const RelinkRecord &record)
{
    m_differing.erase(row);
    // A row of the file that leaves is kept, to compare with whatever
    // comes back at its place (a redo of its add).
    if (row < m_savedCount)
        m_savedRecords.try_emplace(row, record);
    else
        m_savedRecords.erase(row);
    // Rows of the file as opened never leave: only added rows are taken
    // back.
    m_openedRecords.erase(row);
}

void RelinkDocument::noteArrival(std::int32_t row)
{
    const auto saved = m_savedRecords.find(row);
    if (row < m_savedCount && saved != m_savedRecords.end()
        && saved->second == m_table.Records()[std::size_t(row)])
        m_differing.erase(row);
    else
        m_differing.insert(row);
}

void RelinkDocument::updateModified()
{
    // A saved row that was taken away leaves no differing row behind.
    const bool modified = !m_differing.empty() || m_table.Count() != m_savedCount;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

} // namespace quillmoor
