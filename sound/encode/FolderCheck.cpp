/*
 * Finds the files of a folder that cannot be read or decoded, by reading and decoding each in turn
 * and keeping only the outcomes, not the sound.
 */
#include "FolderCheck.h"

#include "AdxDecoder.h"
#include "SoundFolder.h"
#include "SoundLimits.h"

namespace quillmoor::sound {

std::vector<SoundFault> checkSoundFolder(const std::filesystem::path &folder, std::error_code &error)
{
    std::vector<SoundFault> faults;
    const SoundLimits limits;
    for (const SoundFileEntry &file : listSoundFiles(folder, error)) {
        const ReadResult read = readSoundFile(folder / file.name, limits.maxFileBytes);
        SoundFault fault{file.name, read.outcome, read.error, DecodeOutcome::Decoded};
        if (read.outcome == ReadOutcome::Read)
            fault.decoded = decodeAdx(read.bytes, PcmFormat{}, limits.maxSeconds).outcome;
        // A file that was not read still has `decoded` at Decoded, so both outcomes must be
        // tested.
        if (fault.read != ReadOutcome::Read || fault.decoded != DecodeOutcome::Decoded)
            faults.push_back(std::move(fault));
    }
    return faults;
}

} // namespace quillmoor::sound
