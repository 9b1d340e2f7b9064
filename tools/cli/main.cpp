// quillmoor-cli: the editor's edits, scriptable. See Commands.h.
#include "Catalogue.h"
#include "CliExit.h"
#include "Commands.h"
#include "ConsoleOutput.h"
#include "Messages.h"
#ifdef QUILLMOOR_CLI_SOUND
#include "SoundCommands.h"
#endif
#include "SubcommandGuess.h"
#include "UsageErrors.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <clocale>
#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace quillmoor::cli;

constexpr std::string_view BreakHardLinksHelp = QT_TRANSLATE_NOOP("quillmoor-cli",
    "replace a file that has other names (hard links) too; the other names keep the old table");

constexpr std::string_view Description = QT_TRANSLATE_NOOP("quillmoor-cli",
    "Shows, exports, patches and compares relink tables: the game's compressed container, a bare zlib "
    "stream or an expanded table, each written back in the form it was read.");

// The arguments as UTF-8 strings on every system, program name first.
#ifdef _WIN32
std::vector<std::string> argumentsOf(int argc, wchar_t **argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::u8string text = std::filesystem::path(argv[i]).u8string();
        arguments.emplace_back(text.begin(), text.end());
    }
    return arguments;
}
#else
std::vector<std::string> argumentsOf(int argc, char **argv)
{
    return std::vector<std::string>(argv, argv + argc);
}
#endif

// The words CLI11 lays the help out with, by its own names for them: the
// headings and the names of the kinds of values.
constexpr std::array<std::string_view, 9> HelpLabels{{
    //: A heading of --help, followed by a colon.
    QT_TRANSLATE_NOOP("quillmoor-cli", "Usage"),
    //: In --help's usage line: where the options go.
    QT_TRANSLATE_NOOP("quillmoor-cli", "OPTIONS"),
    //: In --help's usage line: where the command goes.
    QT_TRANSLATE_NOOP("quillmoor-cli", "SUBCOMMAND"),
    //: In --help's usage line: where the commands go.
    QT_TRANSLATE_NOOP("quillmoor-cli", "SUBCOMMANDS"),
    //: A heading of --help, followed by a colon: the arguments named by their place.
    QT_TRANSLATE_NOOP("quillmoor-cli", "Positionals"),
    //: In --help, after an option that must be given.
    QT_TRANSLATE_NOOP("quillmoor-cli", "REQUIRED"),
    //: In --help, before the options an option cannot be given with; a colon follows.
    QT_TRANSLATE_NOOP("quillmoor-cli", "Excludes"),
    //: In --help, before the options an option needs; a colon follows.
    QT_TRANSLATE_NOOP("quillmoor-cli", "Needs"),
    //: In --help, the kind of a value: any text, such as a file's name.
    QT_TRANSLATE_NOOP("quillmoor-cli", "TEXT"),
}};

std::string help(std::string_view text)
{
    return std::string(tr(text));
}

// An option or file given as "" is a mistake, not a value left out.
const CLI::Validator NotEmpty(
    [](std::string &value) { return value.empty() ? translate("quillmoor-cli", "the value is empty") : std::string(); },
    "", "not empty");

int run(std::vector<std::string> arguments)
{
    CLI::App app{help(Description), std::string(ProgramName)};
    // A path such as /data/relink.bin is a file on Windows too, never an
    // option written the Windows way.
    app.allow_windows_style_options(false);
    // The words of the help's layout; the names of the arguments (FILE,
    // MOD) are the command line's own.
    for (const std::string_view label : HelpLabels)
        app.get_formatter()->label(std::string(label), help(label));
    app.option_defaults()->group(translate("quillmoor-cli", "Options"));
    app.set_help_flag("-h,--help", translate("quillmoor-cli", "Print this help message and exit"));
    app.set_version_flag("--version", std::string(ProgramName) + " " + QUILLMOOR_VERSION,
                         translate("quillmoor-cli", "Display program version information and exit"));
    app.require_subcommand(1);

    std::string showFile;
    CLI::App *show = app.add_subcommand("show", translate("quillmoor-cli", "Print the records as an aligned table."));
    show->add_option("FILE", showFile, translate("quillmoor-cli", "the relink table file"))->required()->check(NotEmpty);

    ExportOptions exportOptions;
    CLI::App *exporting = app.add_subcommand("export", translate("quillmoor-cli", "Write the table as CSV, on standard output by default."));
    exporting->add_option("FILE", exportOptions.file, translate("quillmoor-cli", "the relink table file"))->required()->check(NotEmpty);
    exporting->add_option("--output,-o", exportOptions.outputFile,
                          translate("quillmoor-cli", "write the CSV into this file instead; - is standard output"))
        ->check(NotEmpty);
    exporting->add_option("--since", exportOptions.originalFile,
                          translate("quillmoor-cli", "only the records that differ from ORIGINAL at the same position, and those "
                               "beyond its count"))
        ->type_name("ORIGINAL")
        ->check(NotEmpty);
    exporting->add_flag("--break-hard-links", exportOptions.breakHardLinks, help(BreakHardLinksHelp));

    ApplyOptions applyOptions;
    CLI::App *apply = app.add_subcommand(
        "apply", translate("quillmoor-cli", "Apply a CSV patch to each FILE: every file is read and every row checked before any "
                      "file is replaced."));
    apply->add_option("PATCH", applyOptions.patchFile, translate("quillmoor-cli", "the CSV patch"))->required()->check(NotEmpty);
    apply->add_option("FILE", applyOptions.files, translate("quillmoor-cli", "the relink table files"))->required()->check(NotEmpty);
    apply->add_flag("--dry-run,-n", applyOptions.dryRun, translate("quillmoor-cli", "print the changes and write nothing"));
    apply->add_flag("--break-hard-links", applyOptions.breakHardLinks, help(BreakHardLinksHelp));

    SetOptions setOptions;
    CLI::App *set = app.add_subcommand("set", translate("quillmoor-cli", "Set one ID's values in each FILE, as a one-row patch would."));
    set->add_option("FILE", setOptions.files, translate("quillmoor-cli", "the relink table files"))->required()->check(NotEmpty);
    set->add_option("--id", setOptions.id, translate("quillmoor-cli", "the team ID, 1 to 32767"))->required()->check(NotEmpty);
    set->add_option("--status", setOptions.status, translate("quillmoor-cli", "a number, or national, nationals or club"))->check(NotEmpty);
    set->add_option("--first", setOptions.firstSound, translate("quillmoor-cli", "the first sound's number"))->check(NotEmpty);
    set->add_option("--second", setOptions.secondNameSound, translate("quillmoor-cli", "the second-name sound's number"))->check(NotEmpty);
    set->add_flag("--break-hard-links", setOptions.breakHardLinks, help(BreakHardLinksHelp));

    std::string diffA;
    std::string diffB;
    CLI::App *diff = app.add_subcommand(
        "diff", translate("quillmoor-cli", "Print the records that differ, field by field; exit 0 when the tables are equal, 1 "
                     "when they differ."));
    diff->add_option("A", diffA, translate("quillmoor-cli", "the first relink table file"))->required()->check(NotEmpty);
    diff->add_option("B", diffB, translate("quillmoor-cli", "the second relink table file"))->required()->check(NotEmpty);

    MergeOptions mergeOptions;
    CLI::App *merge = app.add_subcommand(
        "merge", translate("quillmoor-cli", "Merge MODs (relink tables or CSV patches) over the BASE table, three-way and field by field; "
                      "exit 3, writing nothing, when conflicts are left unsettled."));
    merge->add_option("--base", mergeOptions.baseFile, translate("quillmoor-cli", "the table the mods were made from"))
        ->required()
        ->type_name("BASE")
        ->check(NotEmpty);
    merge->add_option("MOD", mergeOptions.mods, translate("quillmoor-cli", "the mods: relink tables or CSV patches, in order"))
        ->check(NotEmpty);
    CLI::Option *mergeOutput =
        merge->add_option("--output,-o", mergeOptions.outputFile, translate("quillmoor-cli", "write the merged table into this file"))
            ->type_name("FILE")
            ->check(NotEmpty);
    merge->add_flag("--in-place", mergeOptions.inPlace, translate("quillmoor-cli", "write the merged table over BASE"))
        ->excludes(mergeOutput);
    merge->add_option("--prefer", mergeOptions.preferred,
                      translate("quillmoor-cli", "settle each conflict MOD takes part in by its value; may be given again for the next "
                           "preference"))
        ->type_name("MOD")
        ->check(NotEmpty);
    merge->add_flag("--order", mergeOptions.laterWins,
                    translate("quillmoor-cli", "settle the other conflicts by the last mod that takes part in each"));
    merge->add_option("--report", mergeOptions.reportFile,
                      translate("quillmoor-cli", "write every touched record and field as CSV into this file; - is standard output"))
        ->type_name("FILE")
        ->check(NotEmpty);
    merge->add_flag("--dry-run,-n", mergeOptions.dryRun, translate("quillmoor-cli", "print the conflicts and write nothing"));
    merge->add_flag("--break-hard-links", mergeOptions.breakHardLinks, help(BreakHardLinksHelp));

#ifdef QUILLMOOR_CLI_SOUND
    SoundCommandLine sound;
    addSoundCommands(app, sound);
#endif

    for (CLI::App *command : {show, exporting, apply, set, diff, merge}) {
        command->group(translate("quillmoor-cli", "Subcommands"));
        command->get_help_ptr()->group(translate("quillmoor-cli", "Options"));
    }

    arguments.erase(arguments.begin());
    std::vector<std::string> commands;
    for (const CLI::App *command : app.get_subcommands([](CLI::App *) { return true; }))
        commands.push_back(command->get_name());
    if (const auto unknown = unknownCommand(arguments, commands)) {
        reportError(std::cerr, *unknown);
        return ExitUsage;
    }
    try {
        std::reverse(arguments.begin(), arguments.end());
        app.parse(arguments);
    } catch (const CLI::CallForHelp &help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp &help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion &version) {
        return app.exit(version);
    } catch (const CLI::ParseError &error) {
        reportError(std::cerr,
                    format(translate("quillmoor-cli", "%1 (see quillmoor-cli --help)"), {usageErrorText(error.what())}));
        return ExitUsage;
    }

    const Output output{std::cout, std::cerr};
    if (show->parsed())
        return runShow(showFile, output);
    if (exporting->parsed())
        return runExport(exportOptions, output);
    if (apply->parsed())
        return runApply(applyOptions, output);
    if (set->parsed())
        return runSet(setOptions, output);
    if (merge->parsed())
        return runMerge(mergeOptions, output);
#ifdef QUILLMOOR_CLI_SOUND
    if (const std::optional<int> soundExit = sound.run(output))
        return *soundExit;
#endif
    return runDiff(diffA, diffB, output);
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t **argv)
#else
int main(int argc, char **argv)
#endif
{
#ifdef _WIN32
    // The output is the same bytes as on any system: CSV keeps its CR LF
    // rather than getting a CR more before each, and a table's lines end in
    // LF, whether they go to a console, a pipe or a file.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    quillmoor::writeConsolesAsUtf16();
#ifndef _WIN32
    // The system's reasons (strerror) in the user's language where the
    // system has it; numbers and the output's other bytes stay as they are.
    std::setlocale(LC_MESSAGES, "");
#endif
    setMessageLanguage(environmentLanguage());
    try {
        return run(argumentsOf(argc, argv));
    } catch (const std::bad_alloc &) {
        reportError(std::cerr, translate("quillmoor-cli", "not enough memory"));
    } catch (const std::exception &error) {
        reportError(std::cerr, format(translate("quillmoor-cli", "unexpected failure: %1"), {error.what()}));
    }
    return ExitFailure;
}
