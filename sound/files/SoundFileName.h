#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillmoor::sound {

// A relink value N names the commentary file "unnamed_N.adx". Values are
// 16-bit and signed, so only 0 to 32767 can name a file.
constexpr int LargestSoundNumber = 32767;

// The number a file name stands for: "unnamed_N.adx" in any letter case,
// with N in plain decimal (no sign, no leading zero except in "0" itself) up
// to LargestSoundNumber; nullopt for any other name. A name with leading
// zeros is another file than the one its value names, so it does not count.
std::optional<int> soundNumberOf(const std::filesystem::path &fileName);

// The file name that `number` names, in lower case.
std::string soundFileName(int number);

} // namespace quillmoor::sound
