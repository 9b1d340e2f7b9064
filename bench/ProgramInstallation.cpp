/*
 * Builds a complete program folder in a scratch folder, then fills it with one generated table in
 * packed and plain form. Failures of the folder and copy steps throw, while a failed compression
 * or write only leaves ready() false, so callers must check it before measuring.
 */
#include "ProgramInstallation.h"

#include "Compressor.h"
#include "RelinkFixture.h"

namespace quillmoor::bench {

ProgramInstallation::ProgramInstallation(std::int32_t records)
{
    // Also creates the parent program/zlib, which the copy of the tool below needs.
    std::filesystem::create_directories(workFolder());
    std::filesystem::create_directories(m_scratch / "program/cfg");
    std::filesystem::create_directories(m_scratch / "user");
    std::filesystem::copy_file(QUILLMOOR_BENCH_TOOL, m_scratch / "program/zlib/zlibtool");
    std::filesystem::copy_file(QUILLMOOR_BENCH_TEAMS, m_scratch / "program/cfg/Teams.cfg");

    m_plain = relinkFileBytes(records);
    std::vector<std::uint8_t> packed;
    m_ready = zlibtool::compressToContainer(m_plain, packed) == zlibtool::ToolError::None
              && writeBytes(userFile(), packed) && writeBytes(floorPlain(), m_plain)
              && writeBytes(floorPacked(), packed);
}

QString ProgramInstallation::appDir() const
{
    return QString::fromStdString((m_scratch / "program").string());
}

void ProgramInstallation::emptyWorkFolder() const
{
    // Only the entries are removed; the work folder itself stays.
    for (const auto &entry : std::filesystem::directory_iterator(workFolder()))
        std::filesystem::remove_all(entry.path());
}

} // namespace quillmoor::bench
