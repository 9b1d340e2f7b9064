#include "JournalReplay.h"

#include "InProcessCompressor.h"
#include "RelinkDocument.h"
#include "RelinkCodec.h"
#include "RestoredStepCommand.h"
#include "ReplayPlan.h"

#include <QCryptographicHash>
#include <QSignalBlocker>
#include <QUndoStack>

#include <algorithm>

namespace quillmoor {

namespace JournalReplay {

namespace {

// 25 Dec 2026, when the first journal was written.
constexpr std::int64_t FirstJournalMs = 1'798'156'800'000;
constexpr std::int64_t DayMs = 24 * 60 * 60 * 1000;

} // namespace

QByteArray digestOf(std::span<const RelinkRecord> records)
{
    // The digest is taken over the encoded bytes, so the records' layout in memory plays no part.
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

void replay(RelinkDocument &document, std::span<const journal::Step> steps, Heard heard)
{
    std::vector<journal::Step> undo = journal::undoSteps(steps);
    QUndoStack &stack = document.undoStack();
    for (std::size_t i = 0; i < undo.size(); ++i) {
        // The first step is heard too, as the one that leaves the stack's
        // clean state, which is said only at the change.
        const bool quiet = heard == Heard::FirstAndLast && i > 0 && i + 1 < undo.size();
        const QSignalBlocker blocker(quiet ? &stack : nullptr);
        stack.push(new RestoredStepCommand(document, undo[i].countAfter, std::move(undo[i].rows)));
    }
}

QString writeTable(const QString &path, std::span<const RelinkRecord> records)
{
    const std::vector<std::uint8_t> expanded = encodeRelinkTable(records);
    return InProcessCompressor(path)
        .compress(QByteArray(reinterpret_cast<const char *>(expanded.data()), qsizetype(expanded.size())))
        .message;
}

} // namespace JournalReplay

} // namespace quillmoor
