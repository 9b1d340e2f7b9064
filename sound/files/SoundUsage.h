#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillmoor::sound {

// One sound value of one record: the record's position in the table and its
// team ID, and the number the value holds.
struct SoundUse
{
    int number = 0;
    int record = 0;
    std::int16_t team = 0;
    friend bool operator==(const SoundUse &, const SoundUse &) = default;
};

struct MissingSound
{
    int number = 0;
    std::vector<int> records; // positions, ascending, each once
    friend bool operator==(const MissingSound &, const MissingSound &) = default;
};

struct SharedSound
{
    int number = 0;
    std::vector<std::int16_t> teams; // two or more, ascending, each once
    friend bool operator==(const SharedSound &, const SharedSound &) = default;
};

// The number to offer for a new record: the smallest number that no record
// uses, taken from the folder's files when one of them is unused (so that
// the new record names a sound that is there), else the smallest unused
// number at all.
struct FreeNumber
{
    int number = 0;
    bool exists = false; // a file carries it
    friend bool operator==(const FreeNumber &, const FreeNumber &) = default;
};

struct SoundUsage
{
    std::vector<int> unused;            // files no record names, ascending
    std::vector<MissingSound> missing;  // numbers records name with no file, ascending
    std::vector<SharedSound> shared;    // numbers two or more teams name, ascending
    std::optional<FreeNumber> nextFree; // nullopt only when every number is used
};

// What the folder's sound numbers (`files`, as listSoundNumbers gives them,
// in any order) and the records' sound values (`uses`) say of each other.
// Values that cannot name a file (negative ones) are left out: they mean
// "no sound". A team whose two values are equal does not share with itself.
SoundUsage analyseSoundUsage(std::span<const int> files, std::span<const SoundUse> uses);

} // namespace quillmoor::sound
