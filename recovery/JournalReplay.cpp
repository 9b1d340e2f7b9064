#include "JournalReplay.h"

#include "AtomicFileOutput.h"
#include "Compressor.h"
#include "NativePath.h"
#include "ToolFailure.h"
#include "RelinkDocument.h"
#include "RelinkTableBytes.h"
#include "ReplayPlan.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QUndoCommand>

#include <algorithm>

namespace quillmoor {

namespace JournalReplay {

namespace {

// 25 Dec 2026, when the first journal was written.
constexpr std::int64_t FirstJournalMs = 1'798'156'800'000;
constexpr std::int64_t DayMs = 24 * 60 * 60 * 1000;

// One restored step: the table's count after it and the records it wrote;
// undone, the records before it come back.
class RestoredStepCommand final : public QUndoCommand
{
public:
    RestoredStepCommand(RelinkDocument &document, journal::Step step)
        : m_document(document), m_step(std::move(step))
    {
        setText(QCoreApplication::translate("Quillmoor", "Restored step"));
    }

    void redo() override
    {
        const std::vector<RelinkRecord> &records = m_document.table().Records();
        const auto count = std::int32_t(records.size());
        const auto after = std::int32_t(m_step.countAfter);
        if (!m_captured) {
            m_captured = true;
            for (const auto &[row, record] : m_step.rows) {
                if (std::int32_t(row) < std::min(count, after))
                    m_before.emplace_back(std::int32_t(row), records[row]);
            }
            if (after < count)
                m_dropped.assign(records.begin() + after, records.end());
        }
        if (after < count)
            m_document.dropLastRecords(count - after);
        std::vector<std::pair<std::int32_t, RelinkRecord>> changed;
        std::vector<RelinkRecord> added;
        for (const auto &[row, record] : m_step.rows) {
            if (std::int32_t(row) < std::min(count, after))
                changed.emplace_back(std::int32_t(row), record);
            else
                added.push_back(record);
        }
        m_added = std::int32_t(added.size());
        m_document.putRecords(changed);
        m_document.appendRecords(added);
    }

    void undo() override
    {
        m_document.dropLastRecords(m_added);
        m_document.putRecords(m_before);
        m_document.appendRecords(m_dropped);
    }

private:
    RelinkDocument &m_document;
    journal::Step m_step;
    bool m_captured = false;
    std::vector<std::pair<std::int32_t, RelinkRecord>> m_before;
    std::vector<RelinkRecord> m_dropped;
    std::int32_t m_added = 0;
};

} // namespace

QByteArray digestOf(std::span<const RelinkRecord> records)
{
    const std::vector<std::uint8_t> bytes = encodeRelinkTable(records);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())),
        QCryptographicHash::Sha256);
}

bool isTheFile(const FileIdentity &now, const journal::Header &header)
{
    return now.kind == FileIdentity::Kind::PlainFile && now.device == header.device && now.inode == header.inode
        && now.size == header.size && now.modifiedNs == header.modifiedNs;
}

bool isTheBase(const RelinkDocument &document, const journal::Header &header)
{
    // The journal holds the table itself: comparing it is exact and faster
    // than a digest of the open one.
    return document.table().Records() == header.base;
}

bool isPlausibleTime(std::int64_t ms, std::int64_t nowMs)
{
    return ms >= FirstJournalMs && ms <= nowMs + DayMs;
}

void replay(RelinkDocument &document, std::span<const journal::Step> steps)
{
    for (journal::Step &step : journal::undoSteps(steps))
        document.undoStack().push(new RestoredStepCommand(document, std::move(step)));
}

QString writeTable(const QString &path, std::span<const RelinkRecord> records)
{
    std::vector<std::uint8_t> container;
    if (zlibtool::compressToContainer(encodeRelinkTable(records), container) != zlibtool::ToolError::None)
        return QCoreApplication::translate("Quillmoor", "The table could not be compressed.");
    const zlibtool::ToolFailure failure =
        zlibtool::writeFileAtomically(toNativePath(path), container);
    return failure.failed() ? QString::fromStdString(zlibtool::describe(failure)) : QString();
}

} // namespace JournalReplay

} // namespace quillmoor
