#pragma once

#include "Commands.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace quillmoor::cli {

// `sound add`: an audio file made into a commentary sound of a folder.
struct SoundAddOptions
{
    std::string folder;
    std::string file;
    std::optional<std::string> number; // as typed; else the next free one
    bool noTrim = false;
    bool noLoudness = false;
};

// Prints the number taken on `out`, alone on its line.
int runSoundAdd(const SoundAddOptions &options, const Output &output);

// `sound check`: the folder's sound files that do not decode, one a line
// on `out` ("NAME: reason", in English whatever the language, for
// scripts); exit 1 when there are any.
int runSoundCheck(const std::string &folder, const Output &output);

// What the command line gives `sound`'s commands.
struct SoundCommandLine
{
    CLI::App *add = nullptr;
    CLI::App *check = nullptr;
    SoundAddOptions addOptions;
    std::string checkFolder;

    // Runs the one parsed; nullopt when neither was.
    std::optional<int> run(const Output &output) const;
};

// Adds the `sound` subcommand with `add` and `check` to `app`, filling
// `line` when they are parsed.
CLI::App *addSoundCommands(CLI::App &app, SoundCommandLine &line);

} // namespace quillmoor::cli
