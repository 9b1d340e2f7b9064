// The `sound` subcommand's arguments; kept beside main.cpp's so that the
// commands' wiring stays in one place per command.
#include "SoundCommands.h"

#include "Catalogue.h"
#include "SoundModuleRun.h"

#include <CLI/CLI.hpp>

namespace quillmoor::cli {

namespace {

// A CLI11 validator returns the error message, or an empty string to accept the value. The message
// is translated when the check runs, not when this constant is built at program start.
const CLI::Validator NotEmpty(
    [](std::string &value) { return value.empty() ? translate("quillmoor-cli", "the value is empty") : std::string(); }, "",
    "not empty");

} // namespace

// The options are bound to members of `line` by reference and filled in during parsing, so `line`
// must outlive `app`'s parsing and stay at the same address.
CLI::App *addSoundCommands(CLI::App &app, SoundCommandLine &line)
{
    CLI::App *sound = app.add_subcommand("sound", translate("quillmoor-cli", "Make commentary sounds and check a commentary folder."));
    // Exactly one of the subcommands must be given; `sound` alone is an error.
    sound->require_subcommand(1);
    sound->group(translate("quillmoor-cli", "Subcommands"));
    sound->get_help_ptr()->group(translate("quillmoor-cli", "Options"));

    line.add = sound->add_subcommand(
        "add", translate("quillmoor-cli", "Make an audio file (WAV, FLAC, Ogg Vorbis or Opus, MP3) into a commentary sound of FOLDER, "
                    "at the rate and channels of its sounds, and print the number it takes."));
    line.add->add_option("FOLDER", line.addOptions.folder, translate("quillmoor-cli", "the commentary folder"))->required()->check(NotEmpty);
    line.add->add_option("FILE", line.addOptions.file, translate("quillmoor-cli", "the audio file"))->required()->check(NotEmpty);
    // Taken as text and tested here only for being empty; its range is checked when the command
    // runs.
    line.add->add_option("--number", line.addOptions.number,
                         translate("quillmoor-cli", "the number to take, 0 to 32767; by default the smallest that no sound of the "
                              "folder has"))
        ->type_name("N")
        ->check(NotEmpty);
    line.add->add_flag("--no-trim", line.addOptions.noTrim, translate("quillmoor-cli", "keep the silence before and after the sound"));
    line.add->add_flag("--no-loudness", line.addOptions.noLoudness,
                       translate("quillmoor-cli", "keep the sound's own loudness instead of matching the folder's"));

    line.check = sound->add_subcommand(
        "check", translate("quillmoor-cli", "List the sound files of FOLDER that do not decode, with the reason; exit 0 when every one "
                      "decodes, 1 when some do not."));
    line.check->add_option("FOLDER", line.checkFolder, translate("quillmoor-cli", "the commentary folder"))->required()->check(NotEmpty);

    for (CLI::App *command : {line.add, line.check}) {
        command->group(translate("quillmoor-cli", "Subcommands"));
        command->get_help_ptr()->group(translate("quillmoor-cli", "Options"));
    }
    return sound;
}

// Gives the exit code, or nullopt when neither command was parsed, so the caller can tell that
// nothing ran. Both pointers are tested first, as they may be null.
std::optional<int> SoundCommandLine::run(const Output &output) const
{
    // Both command pointers start null and just one is set below, which tells runSoundCommand what
    // to do. They point into this object, which must last through the call.
    SoundModuleCall call{messageLanguage(), nullptr, nullptr, &output};
    if (add && add->parsed())
        call.add = &addOptions;
    else if (check && check->parsed())
        call.checkFolder = &checkFolder;
    else
        return std::nullopt;
    return runSoundCommand(call);
}

} // namespace quillmoor::cli
