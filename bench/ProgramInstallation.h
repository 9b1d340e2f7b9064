#pragma once

#include "ScratchFolder.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quillmoor::bench {

// A program folder as installed (the real tool in zlib/, the empty work
// folder, the team list) and the user's compressed file of a made-up table,
// with the floor's own copies of that file, packed and expanded, outside
// the program's folder.
class ProgramInstallation
{
public:
    explicit ProgramInstallation(std::int32_t records);

    // False when a file could not be made.
    bool ready() const { return m_ready; }
    QString appDir() const;
    std::filesystem::path userFile() const { return m_scratch / "user/Unnamed_1855.bin"; }
    std::filesystem::path floorPlain() const { return m_scratch / "floor.unzlib"; }
    std::filesystem::path floorPacked() const { return m_scratch / "floor.bin"; }
    // The table's expanded bytes.
    const std::vector<std::uint8_t> &plain() const { return m_plain; }

    // Each window works in a folder of its own inside the work folder, left
    // with its files when a measured window goes without closing.
    void emptyWorkFolder() const;

private:
    std::filesystem::path workFolder() const { return m_scratch / "program/zlib/temp"; }

    ScratchFolder m_scratch;
    std::vector<std::uint8_t> m_plain;
    bool m_ready = false;
};

} // namespace quillmoor::bench
