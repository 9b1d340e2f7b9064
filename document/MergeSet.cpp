/*
 * Gathers the record tables that go into a merge and hands them over together. A file passes
 * whyNot(), which turns it away when the set is full or it is the base or a mod already held, and
 * then read(), which yields full records from a table loaded through a short-lived store or from a
 * CSV patch laid over a copy of the base. Reasons travel as text, and an empty string means go on,
 * so a mod is stored after both steps came back empty. merge() copies the mods' records, so the
 * set can be merged again.
 */
#include "MergeSet.h"

#include "ContainerHeader.h"
#include "Expander.h"
#include "FileIdentity.h"
#include "LittleEndian.h"
#include "MergeInputTexts.h"
#include "NativePath.h"
#include "PatchPlan.h"
#include "RecordTable.h"
#include "RelinkFileStore.h"
#include "RelinkPatch.h"
#include "ToolLimits.h"
#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillmoor {

namespace {

constexpr std::int64_t HeaderCountBytes = 4; // RecordCount's, counted in DataSize

QString lines(const QStringList &parts)
{
    return parts.join(QLatin1Char('\n'));
}

// A table in one of its forms, by its first bytes; what is not may be a
// CSV patch.
bool looksLikeTable(const std::vector<std::uint8_t> &bytes)
{
    // The size test must stay ahead of readInt32LE, which takes four bytes from a buffer that may
    // be shorter or empty.
    return zlibtool::ContainerHeader::hasMagic(bytes) || zlibtool::hasZlibStreamHeader(bytes)
        || (bytes.size() >= 4 && readInt32LE(bytes.data()) == relink::SignatureA);
}

// Why an expanded table's header does not give 48-byte records; empty when
// it does or cannot be read.
QString recordSizeFault(const QString &expanded)
{
    QFile file(expanded);
    // No expanded file means no finding here; read() then falls back on the load's own result.
    if (expanded.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(qint64(relink::HeaderSize));
    if (bytes.size() < qsizetype(relink::HeaderSize))
        return {};
    const RelinkHeader header = relink::decodeHeader(reinterpret_cast<const std::uint8_t *>(bytes.constData()));
    // Both sides are widened to 64 bits before the arithmetic, so a damaged header cannot overflow
    // it. For 100 records of 48 bytes DataSize is 4804, which leaves 4800 here.
    const std::int64_t recordBytes = std::int64_t(header.DataSize) - HeaderCountBytes;
    const std::int64_t count = header.RecordCount;
    if (count > 0 && recordBytes == count * std::int64_t(relink::RecordSize))
        return {};
    // A size is named when the bytes divide evenly: 5600 bytes for 100 records gives 56. A
    // remainder, or a count of zero or less, falls through to the text with the raw numbers.
    if (count > 0 && recordBytes > 0 && recordBytes % count == 0)
        return toQString(MergeInputTexts::OtherRecordSize).arg(recordBytes / count);
    return toQString(MergeInputTexts::NoRecordSize).arg(QString::number(header.DataSize), QString::number(header.RecordCount));
}

} // namespace

MergeSet::MergeSet(std::vector<RelinkRecord> base, QString basePath, QString appDir)
    : m_base(std::move(base)), m_basePath(std::move(basePath)), m_appDir(std::move(appDir))
{
}

bool MergeSet::sameFile(const QString &a, const QString &b)
{
    const FileIdentity first = FileIdentity::of(a);
    const FileIdentity second = FileIdentity::of(b);
    // A zero device or inode identifies nothing, so such files are compared by their resolved
    // paths below.
    if (first.kind != FileIdentity::Kind::Missing && first.device != 0 && first.inode != 0)
        return first.device == second.device && first.inode == second.inode;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity letters = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity letters = Qt::CaseSensitive;
#endif
    // canonicalFilePath() is empty for a file that does not exist, and two empty paths must not
    // count as one file.
    return !canonicalA.isEmpty() && canonicalA.compare(canonicalB, letters) == 0;
}

QString MergeSet::add(const QString &path)
{
    QString reason = whyNot(path);
    std::vector<RelinkRecord> records;
    if (reason.isEmpty())
        reason = read(path, records);
    if (!reason.isEmpty())
        return lines({toQString(MergeInputTexts::NotAdded), QDir::toNativeSeparators(path), reason});
    m_mods.push_back({path, QFileInfo(path).fileName(), std::move(records)});
    return {};
}

QString MergeSet::whyNot(const QString &path) const
{
    if (m_mods.size() >= MaxMods)
        return toQString(MergeInputTexts::TooManyMods);
    if (!m_basePath.isEmpty() && sameFile(path, m_basePath))
        return toQString(MergeInputTexts::SameAsTable);
    for (const MergeMod &mod : m_mods) {
        if (sameFile(path, mod.path))
            return toQString(MergeInputTexts::SameAsMod).arg(mod.name);
    }
    return {};
}

QString MergeSet::read(const QString &path, std::vector<RelinkRecord> &records) const
{
    const UserFileRead source = readUserFile(toNativePath(path), zlibtool::MaxCompressedInputSize);
    // A file that cannot be read goes the table's way, whose Open says why.
    if (!source.ok() || looksLikeTable(source.bytes)) {
        RelinkFileStore store(m_appDir);
        RecordTable table;
        const FileResult loaded = store.load(path, QFileInfo(path).fileName(), table);
        // The expanded file lies in the store's work area, so its header has to be read before
        // clearWork().
        const QString sizeFault = recordSizeFault(store.expandedPath());
        store.clearWork();
        // Tested before the load's result, because a wrong record size is a more exact reason than
        // the load's message.
        if (!sizeFault.isEmpty())
            return sizeFault;
        if (!loaded.ok)
            return lines({toQString(MergeInputTexts::NotATable), loaded.message});
        records = table.Records();
        return {};
    }

    const PatchText patch = readRelinkPatch(
        std::string_view(reinterpret_cast<const char *>(source.bytes.data()), source.bytes.size()));
    if (patch.error)
        return toQString(MergeInputTexts::NotAPatch).arg(QString::number(patch.error->line), csvReasonText(*patch.error));
    if (!patch.patch.unknownColumns.empty()) {
        QStringList names;
        for (const std::string &column : patch.patch.unknownColumns)
            names.append(QString::fromStdString(column));
        return toQString(MergeInputTexts::UnknownColumns).arg(names.join(QStringLiteral(", ")));
    }
    records = m_base;
    // The plan is made against the untouched base and carried out on the copy, so one mod's patch
    // never shows in another's.
    applyPatchPlan(records, planPatch(m_base, patch.patch));
    return {};
}

MergeResult MergeSet::merge() const
{
    std::vector<std::vector<RelinkRecord>> mods;
    mods.reserve(m_mods.size());
    for (const MergeMod &mod : m_mods)
        mods.push_back(mod.records);
    return mergeTables(m_base, std::move(mods));
}

} // namespace quillmoor
