#pragma once

#include "ProcessRunner.h"
#include "TableCompressor.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace quillmoor {

// The external compression tool as the file commands use it: each run
// first deletes a stale output of the same name, so an old file is never
// taken for the tool's work, and afterwards checks that the output is there.
class CompressionTool
{
public:
    // What became of a run: ok, or a message for the user.
    using Result = CompressionResult;

    // A run that takes longer than `timeLimit` is stopped and fails.
    explicit CompressionTool(const QString &toolPath,
                             std::chrono::milliseconds timeLimit = DefaultTimeLimit);

    // Expands `input` into input + ".unzlib". Returns ok with outputPath
    // set, or a message saying what went wrong.
    Result expand(const QString &input) const;

    // Compresses `input` into input + ".zlib". Same result as expand.
    Result compress(const QString &input) const;

    // Compresses as compress() does, then expands the output again and
    // compares: ok only when that gives back `expected` (the table as it is
    // in memory, not the file on disk, which another program could have
    // changed), so that a damaged or wrong output is never taken for the
    // table. The expanded copy is deleted. Same result as expand, the
    // message saying what failed.
    Result compressAndCheck(const QString &input, const QByteArray &expected) const;

    static constexpr std::chrono::milliseconds DefaultTimeLimit = ProcessRunner::DefaultTimeLimit;
    static inline const QString ExpandedSuffix = QStringLiteral(".unzlib");
    static inline const QString CompressedSuffix = QStringLiteral(".zlib");
    static inline const QString ExpandOption = QStringLiteral("-d");

private:
    Result run(const QString &input, bool expanding) const;

    QString m_toolPath;
    std::chrono::milliseconds m_timeLimit = DefaultTimeLimit;
};

} // namespace quillmoor
