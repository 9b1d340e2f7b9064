#pragma once

#include "PatchPlan.h"
#include "RelinkFormat.h"

#include <QString>

#include <optional>
#include <span>

namespace quillmoor {

// The file work of the CSV export and import; what the user is told when it
// fails, naming the file.

// Writes `records` as a relink CSV to `path`, all or nothing; the message
// when it fails.
std::optional<QString> writeCsvFile(const QString &path, std::span<const RelinkRecord> records);

struct CsvImport
{
    PatchPlan plan; // for `records`; empty when the file changes nothing
    std::optional<QString> error; // set: nothing can be imported
};

// Reads the CSV at `path` and works out what it would do to `records`.
CsvImport readCsvImport(const QString &path, std::span<const RelinkRecord> records);

} // namespace quillmoor
