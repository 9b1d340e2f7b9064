#pragma once

#include "TableCompressor.h"

namespace quillmoor {

// The tool's own coding, run in this process: the container is written to
// `target` all at once, so that `target` holds either the whole file or what
// it held before.
class InProcessCompressor final : public TableCompressor
{
public:
    explicit InProcessCompressor(const QString &target) : m_target(target) {}

    // The message is the system's reason when the file cannot be written.
    CompressionResult compress(const QByteArray &expanded) const override;

private:
    QString m_target;
};

} // namespace quillmoor
