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

// Carries out `steps`, in the open table's rows (those of the journal's own
// table, or as journal::planOnto put them onto another), each undo step of
// the window that wrote them as one undo step again (a typing run's steps as
// one), so that every step can be undone.
void replay(RelinkDocument &document, std::span<const journal::Step> steps);

// Writes `records` as a compressed relink file at `path`, all or nothing;
// the system's reason when that fails, else empty.
QString writeTable(const QString &path, std::span<const RelinkRecord> records);

} // namespace JournalReplay

} // namespace quillmoor
