#pragma once

#include "FileIdentity.h"
#include "JournalFormat.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

namespace quillmoor {

class RelinkDocument;

namespace JournalReplay {

// What tells the table a journal's steps go onto from any other.
QByteArray digestOf(std::span<const RelinkRecord> records);

// Whether `now` is the file the journal names, as it was when opened.
bool isTheFile(const FileIdentity &now, const journal::Header &header);

// Whether the open table is the one the journal's steps were made on.
bool isTheBase(const RelinkDocument &document, const journal::Header &header);

// Whether a step's time `ms` is one this program can have written at
// `nowMs`: not before its journals existed, nor later than a clock a little
// off could give.
bool isPlausibleTime(std::int64_t ms, std::int64_t nowMs);

// How the undo stack's listeners hear of the steps replayed.
enum class Heard {
    EachStep,
    // Only the first and the last: what follows the stack (the window's
    // commands, a journal already holding the steps) is brought to its end
    // state once, not a thousand times.
    FirstAndLast,
};

// Carries out `steps`, in the open table's rows (those of the journal's own
// table, or as journal::planOnto put them onto another), each undo step of
// the window that wrote them as one undo step again (a typing run's steps as
// one), so that every step can be undone.
void replay(RelinkDocument &document, std::span<const journal::Step> steps, Heard heard = Heard::EachStep);

// Writes `records` as a compressed relink file at `path`, all or nothing;
// the system's reason when that fails, else empty.
QString writeTable(const QString &path, std::span<const RelinkRecord> records);

} // namespace JournalReplay

} // namespace quillmoor
