#include "SoundFolder.h"

#include "SoundFileName.h"

#include <algorithm>

namespace quillmoor::sound {

namespace {

// Calls `take(path, number)` for each plain file of `folder` that names a
// sound. Stops at the first error.
template <class Take>
void forEachSoundFile(const std::filesystem::path &folder, std::error_code &error, Take take)
{
    error.clear();
    std::filesystem::directory_iterator entry(folder, error);
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::optional<int> number = soundNumberOf(entry->path().filename());
        std::error_code typeError;
        if (number && entry->is_regular_file(typeError))
            take(entry->path(), *number);
    }
}

} // namespace

std::vector<int> listSoundNumbers(const std::filesystem::path &folder, std::error_code &error)
{
    std::vector<int> numbers;
    forEachSoundFile(folder, error, [&](const std::filesystem::path &, int number) { numbers.push_back(number); });
    if (error)
        return {};
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::optional<std::filesystem::path> findSoundFile(const std::filesystem::path &folder, int number,
                                                   std::error_code &error)
{
    error.clear();
    const std::filesystem::path exact = folder / soundFileName(number);
    std::error_code statError;
    if (std::filesystem::is_regular_file(exact, statError))
        return exact;
    std::optional<std::filesystem::path> found;
    forEachSoundFile(folder, error, [&](const std::filesystem::path &path, int fileNumber) {
        if (fileNumber == number && (!found || path.filename() < found->filename()))
            found = path;
    });
    if (error)
        return std::nullopt;
    return found;
}

} // namespace quillmoor::sound
