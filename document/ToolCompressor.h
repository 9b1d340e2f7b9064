#pragma once

#include "CompressionTool.h"
#include "TableCompressor.h"

namespace quillmoor {

// The compression tool's run on a work file that holds the expanded bytes:
// the output is the work file's name with CompressionTool::CompressedSuffix,
// expanded again and compared before it is said to be ok.
class ToolCompressor final : public TableCompressor
{
public:
    ToolCompressor(const CompressionTool &tool, const QString &workFile) : m_tool(tool), m_workFile(workFile) {}

    CompressionResult compress(const QByteArray &expanded) const override
    {
        return m_tool.compressAndCheck(m_workFile, expanded);
    }

private:
    const CompressionTool &m_tool;
    QString m_workFile;
};

} // namespace quillmoor
