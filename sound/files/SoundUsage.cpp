/*
 * Compares the sound files present with the records that use them. Uses are sorted by number and
 * handled one group at a time, which yields the missing and the shared sounds; a pass over the
 * whole number range then finds unused files and a number to offer next. Numbers outside 0 to
 * LargestSoundNumber are ignored in both inputs.
 */
#include "SoundUsage.h"

#include "SoundFileName.h"

#include <algorithm>

namespace quillmoor::sound {

namespace {

// Sorting comes first because std::unique drops only neighbouring duplicates.
template <class T>
void sortUnique(std::vector<T> &values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

} // namespace

SoundUsage analyseSoundUsage(std::span<const int> files, std::span<const SoundUse> uses)
{
    std::vector<bool> hasFile(LargestSoundNumber + 1, false);
    for (int number : files) {
        if (number >= 0 && number <= LargestSoundNumber)
            hasFile[std::size_t(number)] = true;
    }

    std::vector<SoundUse> byNumber;
    for (const SoundUse &use : uses) {
        if (use.number >= 0 && use.number <= LargestSoundNumber)
            byNumber.push_back(use);
    }
    std::sort(byNumber.begin(), byNumber.end(),
              [](const SoundUse &a, const SoundUse &b) { return a.number < b.number; });

    SoundUsage usage;
    std::vector<bool> used(LargestSoundNumber + 1, false);
    for (auto first = byNumber.begin(); first != byNumber.end();) {
        const int number = first->number;
        // The search starts at an element that belongs to the group, so `last` lies beyond `first`
        // and the loop advances.
        const auto last = std::find_if(first, byNumber.end(), [&](const SoundUse &use) { return use.number != number; });
        used[std::size_t(number)] = true;
        if (!hasFile[std::size_t(number)]) {
            MissingSound missing{number, {}};
            for (auto use = first; use != last; ++use)
                missing.records.push_back(use->record);
            sortUnique(missing.records);
            usage.missing.push_back(std::move(missing));
        }
        SharedSound shared{number, {}};
        for (auto use = first; use != last; ++use)
            shared.teams.push_back(use->team);
        sortUnique(shared.teams);
        // Counted after duplicates are gone: one team using a sound in three records does not
        // share it.
        if (shared.teams.size() >= 2)
            usage.shared.push_back(std::move(shared));
        first = last;
    }

    for (int number = 0; number <= LargestSoundNumber; ++number) {
        if (hasFile[std::size_t(number)] && !used[std::size_t(number)])
            usage.unused.push_back(number);
    }
    if (!usage.unused.empty()) {
        usage.nextFree = FreeNumber{usage.unused.front(), true};
    } else {
        // No file is unused here, so a number without a use has no file either. If all are used,
        // nextFree keeps its initial value.
        const auto free = std::find(used.begin(), used.end(), false);
        if (free != used.end())
            usage.nextFree = FreeNumber{int(free - used.begin()), false};
    }
    return usage;
}

} // namespace quillmoor::sound
