/*
 * Looks up sounds in a folder by the numbers in their names. Listing and searching share
 * forEachSoundEntry, which walks the folder and passes on matching entries; the callers differ in
 * what they keep. Where several names stand for one number, listSoundFiles and findSoundFile must
 * choose by the same rule.
 */
#include "SoundFolder.h"

#include "SoundFileName.h"

#include <algorithm>
#include <tuple>

namespace quillmoor::sound {

namespace {

// Calls `take(path, number, plainFile)` for each entry of `folder` that
// names a sound. Stops at the first error.
template <class Take>
void forEachSoundEntry(const std::filesystem::path &folder, std::error_code &error, Take take)
{
    error.clear();
    std::filesystem::directory_iterator entry(folder, error);
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::optional<int> number = soundNumberOf(entry->path().filename());
        // Kept apart from `error`, so an entry whose type cannot be read counts as no plain file
        // and the walk goes on.
        std::error_code typeError;
        if (number)
            take(entry->path(), *number, entry->is_regular_file(typeError));
    }
}

} // namespace

std::vector<SoundFileEntry> listSoundFiles(const std::filesystem::path &folder, std::error_code &error)
{
    std::vector<SoundFileEntry> files;
    forEachSoundEntry(folder, error, [&](const std::filesystem::path &path, int number, bool plainFile) {
        if (plainFile)
            files.push_back({number, path.filename()});
    });
    // The walk may have failed halfway; a partial list would pass for a complete one.
    if (error)
        return {};
    // Of several names for one number, the one findSoundFile takes: the
    // lower-case name, else the smallest.
    const auto rank = [](const SoundFileEntry &entry) {
        // False sorts before true, so the exact lower-case name leads its number: "unnamed_7.adx"
        // comes before "UNNAMED_7.adx", although capitals sort first by plain comparison.
        return std::make_tuple(entry.number, entry.name != soundFileName(entry.number), entry.name);
    };
    std::sort(files.begin(), files.end(),
              [&](const SoundFileEntry &a, const SoundFileEntry &b) { return rank(a) < rank(b); });
    // Keeps the first entry of each number, which is the preferred one only because of the sort
    // above.
    files.erase(std::unique(files.begin(), files.end(),
                            [](const SoundFileEntry &a, const SoundFileEntry &b) { return a.number == b.number; }),
                files.end());
    return files;
}

std::vector<int> listSoundNumbers(const std::filesystem::path &folder, std::error_code &error)
{
    std::vector<int> numbers;
    for (const SoundFileEntry &file : listSoundFiles(folder, error))
        numbers.push_back(file.number);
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
    forEachSoundEntry(folder, error, [&](const std::filesystem::path &path, int fileNumber, bool plainFile) {
        // Folders are walked in no fixed order, so the smallest name is chosen to make the result
        // repeatable.
        if (plainFile && fileNumber == number && (!found || path.filename() < found->filename()))
            found = path;
    });
    if (error)
        return std::nullopt;
    return found;
}

std::optional<std::filesystem::path> findSoundEntryThatIsNoFile(const std::filesystem::path &folder, int number)
{
    // Not reported: if the walk fails, the result is whatever was found up to then.
    std::error_code error;
    std::optional<std::filesystem::path> found;
    forEachSoundEntry(folder, error, [&](const std::filesystem::path &path, int fileNumber, bool plainFile) {
        if (!plainFile && fileNumber == number && (!found || path.filename() < found->filename()))
            found = path;
    });
    return found;
}

} // namespace quillmoor::sound
