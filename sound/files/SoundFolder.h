#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace quillmoor::sound {

// A sound file of a folder: the number it stands for and its name on disk.
struct SoundFileEntry
{
    int number = 0;
    std::filesystem::path name;

    bool operator==(const SoundFileEntry &) const = default;
};

// The sound files in `folder` (see soundNumberOf), one a number in ascending
// order, named as findSoundFile would find them; plain files only. On failure
// (`error` set) the list is empty: a folder that is gone gives
// std::errc::no_such_file_or_directory.
std::vector<SoundFileEntry> listSoundFiles(const std::filesystem::path &folder, std::error_code &error);

// The numbers of listSoundFiles.
std::vector<int> listSoundNumbers(const std::filesystem::path &folder, std::error_code &error);

// The file in `folder` that `number` names, its name matched in any letter
// case. The lower-case name is tried first, without listing the folder; of
// several other matches the one with the smallest name is taken. nullopt
// with `error` clear when there is no such file, with `error` set when the
// folder cannot be read.
std::optional<std::filesystem::path> findSoundFile(const std::filesystem::path &folder, int number,
                                                   std::error_code &error);

// An entry of `folder` named for `number` that is no plain file (a pipe, a
// folder, a link to a device), for a message that says what it is rather
// than that the sound is missing; nullopt when there is none.
std::optional<std::filesystem::path> findSoundEntryThatIsNoFile(const std::filesystem::path &folder, int number);

} // namespace quillmoor::sound
