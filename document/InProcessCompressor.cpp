#include "InProcessCompressor.h"

#include "AtomicFileOutput.h"
#include "Compressor.h"
#include "DocumentTexts.h"
#include "NativePath.h"
#include "ToolFailure.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor {

CompressionResult InProcessCompressor::compress(const QByteArray &expanded) const
{
    CompressionResult result;
    const std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t *>(expanded.constData()),
                                              std::size_t(expanded.size()));
    std::vector<std::uint8_t> container;
    if (zlibtool::compressToContainer(plain, container) != zlibtool::ToolError::None) {
        result.message = toQString(DocumentTexts::TableNotCompressed);
        return result;
    }
    const zlibtool::ToolFailure failure = zlibtool::writeFileAtomically(toNativePath(m_target), container);
    if (failure.failed()) {
        result.message = QString::fromStdString(zlibtool::describe(failure));
        return result;
    }
    result.ok = true;
    result.outputPath = m_target;
    return result;
}

} // namespace quillmoor
