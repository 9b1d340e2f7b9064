// quillmoor-cli in the user's language: its messages and --help are
// translated, its output and exit codes are the same in every language,
// and its catalogue holds every text in every language.
#include "Catalogue.h"
#include "CoreReasons.h"
#include "LoadError.h"
#include "PatchFaults.h"
#include "RelinkPatch.h"
#include "ToolError.h"
#include "UserFile.h"
#include "CliProcess.h"
#include "TableFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>

namespace quillmoor::cli::test {

namespace {

using zlibtool::test::TempDir;
using zlibtool::test::writeFile;

// Gives a set, so a translation may change the order of the placeholders or repeat one: "%2 before
// %1" and "%1, then %2" count as equal. One that is lost or added shows as a difference.
std::set<std::string> placeholders(std::string_view text)
{
    static const std::regex marker("%[1-9n]");
    std::set<std::string> found;
    // The iterator works on a std::string and points into it, so the copy has to live as long as
    // the loop.
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), marker); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// How many forms a language's plural rule chooses from.
std::size_t formsOf(std::string_view language)
{
    // Takes the highest form the rule returns, plus one: a rule that gives 0, 1 and 2 has three
    // forms. Two hundred counts go twice through each ending of two digits, on which plural rules
    // commonly depend.
    std::size_t forms = 0;
    for (long long count = 0; count < 200; ++count)
        forms = std::max(forms, pluralForm(language, count) + 1);
    return forms;
}

// Runs the program with LANGUAGE set to `language`, as a user's desktop
// sets it.
CliProcess runIn(const char *language, const std::vector<std::string> &arguments, const std::filesystem::path &folder)
{
    // The environment belongs to the whole test program and is handed on to the programs it
    // starts, so it has to be set before the run.
    setenv("LANGUAGE", language, 1);
    CliProcess run = CliProcess::run(arguments, folder);
    // Sets English rather than what was there before, so a later run without this function does
    // not inherit the last language tried.
    setenv("LANGUAGE", "en", 1);
    return run;
}

} // namespace

TEST(CliCatalogue, EveryTextIsTranslatedWithItsPlaceholders)
{
    std::set<std::string_view> seen;
    for (const CatalogueEntry *entry = catalogueBegin(); entry != catalogueEnd(); ++entry) {
        // insert reports false for a text already seen. A source that stood twice could have two
        // different translations.
        EXPECT_TRUE(seen.insert(entry->source).second) << entry->source << " stands twice";
        for (std::size_t column = 0; column < entry->forms.size(); ++column) {
            // Column 0 is English and column n belongs to MessageLanguages[n - 1], so the order of
            // that list and of the columns must stay the same.
            const std::string_view language = column == 0 ? "en" : MessageLanguages[column - 1];
            // Texts with a count need as many forms as the plural rule of the language can choose;
            // the others have their one text in form 0.
            for (std::size_t form = 0; form < (entry->numerus ? formsOf(language) : 1); ++form) {
                const std::string_view text = entry->forms[column][form];
                EXPECT_FALSE(text.empty()) << language << ": " << entry->source;
                // Holds for the singular too: it must carry %n like the plural and may not spell
                // the number out.
                EXPECT_EQ(placeholders(text), placeholders(entry->source)) << language << ": " << text;
            }
        }
    }
    // Keeps the test from passing on a catalogue that is empty or was cut short.
    EXPECT_GE(seen.size(), 100u);
}

TEST(CliCatalogue, TheEnvironmentChoosesTheLanguage)
{
    struct Case
    {
        // In order of precedence: the first may be a list parted by colons, and the earliest
        // setting that is not empty decides.
        std::initializer_list<std::string_view> settings;
        const char *language;
    };
    // "ja:fr" gives French because the unknown ja is passed over, while "en_GB:fr" stops at
    // English. Endings such as ".UTF-8" and "@euro" do not count, pt_PT falls to the one
    // Portuguese there is, and what matches nothing gives English.
    const Case cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, "de"},
        {{"pl:de", "", "", "de_DE.UTF-8"}, "pl"},
        {{"ja:fr", "", "", ""}, "fr"},
        {{"en_GB:fr", "", "", ""}, "en"},
        {{"", "it_IT@euro", "de_DE", ""}, "it"},
        {{"", "", "es_ES.UTF-8", "de_DE"}, "es"},
        {{"", "", "", "pt_PT.UTF-8"}, "pt_BR"},
        {{"", "", "", "pt_BR"}, "pt_BR"},
        {{"", "", "", "C.UTF-8"}, "en"},
        {{"", "", "", "el_GR"}, "en"},
        {{"", "", "", ""}, "en"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseLanguage(c.settings), c.language) << *std::next(c.settings.begin(), 3);
}

TEST(CliCatalogue, FormatPutsInTheArgumentsWhereverTheTranslationHasThem)
{
    // A percent sign without a number, and a number without an argument such as %3, stay as they
    // are.
    EXPECT_EQ(format("%2 before %1, %1 again, 100% and %3", {"a", "b"}), "b before a, a again, 100% and %3");
    setMessageLanguage("de");
    EXPECT_EQ(tr("no file was changed"), "keine Datei wurde geändert");
    // A text the catalogue lacks comes back unchanged instead of empty.
    EXPECT_EQ(tr("a reason made of a file's contents"), "a reason made of a file's contents");
    // The count both chooses the form and replaces %n, so 1 gives the singular "1 Mod".
    EXPECT_EQ(translate("quillmoor-cli", "merge takes at most %n mods", nullptr, 1), "merge nimmt höchstens 1 Mod");
    // In Polish, 22 takes the form for numbers ending in 2 to 4, other than 12 to 14, so a rule
    // that only tells one from many would fail here.
    setMessageLanguage("pl");
    EXPECT_EQ(translate("quillmoor-cli", "merge takes at most %n mods", nullptr, 22),
              "merge przyjmuje co najwyżej 22 mody");
    // The language is kept for the whole program, so it is set back for the tests that come after.
    setMessageLanguage("en");
    EXPECT_EQ(tr("no file was changed"), "no file was changed");
    EXPECT_EQ(translate("quillmoor-cli", "merge takes at most %n mods", nullptr, 1), "merge takes at most 1 mod");
}

TEST(CliLanguage, MessagesAndHelpAreTranslatedOutputAndExitCodesAreNot)
{
    TempDir folder;
    writeFile(folder.path() / "relink.bin", tableBytes({{21, 0, 1400, 2600, 1400, 0}, {101, 1, 1500, 2700, 1500, 0}}));
    // A heading and one empty line: a patch that asks for nothing, so the dry run below succeeds
    // with 0 records changed.
    writeFile(folder.path() / "bad.csv", {'i', 'd', '\n', '\n'});

    // The two English runs are what the output in each other language is compared with, byte for
    // byte.
    const CliProcess englishShow = runIn("en", {"show", "relink.bin"}, folder.path());
    const CliProcess englishExport = runIn("en", {"export", "relink.bin"}, folder.path());
    for (const std::string_view code : MessageLanguages) {
        const char *language = code.data(); // the codes are literals, each ends in a NUL
        SCOPED_TRACE(language);
        const CliProcess show = runIn(language, {"show", "relink.bin"}, folder.path());
        EXPECT_EQ(show.exitCode, 0);
        EXPECT_EQ(show.out, englishShow.out);
        const CliProcess exported = runIn(language, {"export", "relink.bin"}, folder.path());
        EXPECT_EQ(exported.exitCode, 0);
        EXPECT_EQ(exported.out, englishExport.out);
        const CliProcess dryRun = runIn(language, {"apply", "--dry-run", "bad.csv", "relink.bin"}, folder.path());
        EXPECT_EQ(dryRun.exitCode, 0);
        // The summary of a dry run is output, not a message, so it stays in English and scripts
        // can read it.
        EXPECT_EQ(dryRun.out, "relink.bin: 0 records changed, 0 added (dry run)\n");
    }

    const CliProcess help = runIn("de", {"--help"}, folder.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Aufruf: quillmoor-cli"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Die Datensätze als ausgerichtete Tabelle ausgeben."), std::string::npos);
    const CliProcess unknown = runIn("pl", {"shwo"}, folder.path());
    // The exit codes are written as numbers here: 2 for a mistake in the command line, 1 for a run
    // that failed.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.errors, "quillmoor-cli: nieznane polecenie „shwo”; czy chodziło o „show”?\n");
    const CliProcess missing = runIn("de", {"apply", "missing.csv", "relink.bin"}, folder.path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find("quillmoor-cli: keine Datei wurde geändert\n"), std::string::npos) << missing.errors;
}

// The reasons core and the compression code give are marked for the
// translation files exactly as they say them.
TEST(CliCatalogue, TheReasonsOfTheLayersBelowAreMarked)
{
    std::set<std::string> said;
    // Walks the values by number, so it relies on their being consecutive from NotFound to
    // ReadFailed. A reason added between these two is picked up by itself; one added outside needs
    // the limits moved.
    for (int error = int(LoadError::NotFound); error <= int(LoadError::ReadFailed); ++error)
        said.insert(std::string(describe(LoadError(error))));
    // Comparing whole sets works both ways: it fails for a reason nobody marked for translation
    // and for a mark that no layer says any more.
    EXPECT_EQ(said, std::set<std::string>(LoadErrorReasons.begin(), LoadErrorReasons.end()));

    said.clear();
    for (const auto &entry : zlibtool::ToolErrorTexts) {
        if (entry.error != zlibtool::ToolError::None)
            said.insert(std::string(entry.text));
    }
    EXPECT_EQ(said, std::set<std::string>(ToolErrorReasons.begin(), ToolErrorReasons.end()));

    said.clear();
    // The kinds are listed by hand, so a new one has to be added here as well as to FileReasons.
    for (const NotAFile kind : {NotAFile::Folder, NotAFile::NamedPipe, NotAFile::Device, NotAFile::Socket, NotAFile::Other})
        said.insert(make_error_code(kind).message());
    said.insert(make_error_code(FileInUse::ByAnotherProgram).message());
    EXPECT_EQ(said, std::set<std::string>(FileReasons.begin(), FileReasons.end()));

    said.clear();
    for (const std::string_view patch : quillmoor::test::PatchOfEachFault) {
        const PatchText read = readRelinkPatch(patch);
        // Ends the test at once, because the next line reads the error and there would be none.
        ASSERT_TRUE(read.error) << patch;
        // Takes the pattern with its placeholders still in it, since that is what translators get,
        // not the finished message.
        said.insert(std::string(read.error->pattern));
    }
    // The lists of plain reasons, of patterns and of patterns with a count are joined, as the
    // faults of a patch come from all three.
    std::set<std::string> marked(CsvReasons.begin(), CsvReasons.end());
    marked.insert(CsvPatterns.begin(), CsvPatterns.end());
    marked.insert(CsvCountPatterns.begin(), CsvCountPatterns.end());
    EXPECT_EQ(said, marked);
}

// In German, a refusal says no English sentence: none of the catalogue's
// English texts (their words between the placeholders) and none of the
// argument parser's; only the names, files and values it quotes stay.
TEST(CliLanguage, EveryRefusalInGermanSaysNoEnglishSentence)
{
    TempDir folder;
    writeFile(folder.path() / "relink.bin", tableBytes({{21, 0, 1400, 2600, 1400, 0}, {101, 1, 1500, 2700, 1500, 0}}));
    writeFile(folder.path() / "random.bin", {0x13, 0x37, 0xC0, 0xDE, 0x01});
    // Each patch has a fault of its own: a quote inside a cell, a quote never closed, no id
    // column, a column given twice, three cells under one heading, and values that are no status,
    // no sound or out of range. The last file is empty.
    const std::vector<std::pair<const char *, std::string_view>> patches{
        {"quote.csv", "id\n1\"2\n"}, {"open.csv", "id\n\"1\n"}, {"noid.csv", "status\n0\n"},
        {"twice.csv", "id,ID\n1,1\n"}, {"cells.csv", "id\n1,2,3\n"}, {"word.csv", "id,status\n21,banana\n"},
        {"sound.csv", "id,first_sound\n21,99999\n"}, {"range.csv", "id\n0\n"}, {"empty.csv", ""}};
    for (const auto &[name, text] : patches)
        writeFile(folder.path() / name, std::vector<std::uint8_t>(text.begin(), text.end()));
    std::filesystem::create_directory(folder.path() / "folder");

    // Each English text's runs of words, where its German differs.
    std::set<std::string> english;
    static const std::regex placeholder("%[1-9n]");
    for (const CatalogueEntry *entry = catalogueBegin(); entry != catalogueEnd(); ++entry) {
        for (const std::string_view form : entry->forms[0]) {
            const std::string text(form);
            // The -1 asks for the pieces between the placeholders, because a message holds the
            // user's values in their place and the full pattern would not be found in it.
            for (auto part = std::sregex_token_iterator(text.begin(), text.end(), placeholder, -1);
                 part != std::sregex_token_iterator(); ++part) {
                // Cuts spaces and punctuation from both ends, so that the piece `"; did you mean
                // "` is looked for as `did you mean`, however the translation punctuates.
                const std::string words = std::regex_replace(part->str(), std::regex("^[ :;,(\"]+|[ :;,.)\"]+$"), "");
                // Keeps pieces of at least two words, since a single word may be the same in
                // German or stand in a file's name. Pieces made of capitals, hyphens, dots and
                // spaces are left out.
                if (std::count(words.begin(), words.end(), ' ') >= 1 && !std::regex_match(words, std::regex("[-A-Z. ]*")))
                    english.insert(words);
            }
        }
    }
    // Phrases of the argument parser, which are added by hand to those taken from the catalogue.
    for (const char *parser : {"is required", "was not expected", "were not expected", "excludes", "requires",
                               "Could not convert", "too many inputs", "required but received",
                               "not an allowed value", "see quillmoor-cli"})
        english.insert(parser);
    // If the splitting above went wrong, there would be nothing to look for and the test would
    // pass for any output.
    ASSERT_GE(english.size(), 100u);

    // Goes from mistakes in the command line through files that cannot be read and faulty patches
    // to options of merge that do not fit together.
    const std::vector<std::vector<std::string>> refusals{
        {"shwo"},
        {"show"},
        {"show", "relink.bin", "--bogus"},
        {"show", "relink.bin", "extra.bin"},
        {"show", ""},
        {"show", "missing.bin"},
        {"show", "folder"},
        {"show", "random.bin"},
        {"export", "relink.bin", "-o"},
        {"set", "relink.bin"},
        {"set", "--id", "0", "relink.bin"},
        {"set", "--id", "x", "relink.bin"},
        {"set", "--id", "21", "--status", "banana", "relink.bin"},
        {"set", "--id", "21", "--first", "99999", "relink.bin"},
        {"apply", "quote.csv", "relink.bin"},
        {"apply", "open.csv", "relink.bin"},
        {"apply", "noid.csv", "relink.bin"},
        {"apply", "twice.csv", "relink.bin"},
        {"apply", "cells.csv", "relink.bin"},
        {"apply", "word.csv", "relink.bin"},
        {"apply", "sound.csv", "relink.bin"},
        {"apply", "range.csv", "relink.bin"},
        {"apply", "empty.csv", "relink.bin"},
        {"apply", "missing.csv", "relink.bin"},
        {"diff", "relink.bin", "random.bin"},
        {"merge", "--base", "relink.bin", "-o", "out.bin"},
        {"merge", "--base", "relink.bin", "-o", "out.bin", "--in-place", "relink.bin"},
        {"merge", "--base", "relink.bin", "--dry-run", "--prefer", "other.bin", "relink.bin"},
        {"merge", "--base", "relink.bin", "--dry-run", "random.bin"},
        {"merge", "--base", "relink.bin", "relink.bin"},
    };
    for (const std::vector<std::string> &arguments : refusals) {
        const CliProcess run = runIn("de", arguments, folder.path());
        std::string line;
        for (const std::string &argument : arguments)
            line += argument + " ";
        // A run that succeeded or said nothing would hold no English either, so both are ruled out
        // before the search.
        EXPECT_NE(run.exitCode, 0) << line;
        EXPECT_FALSE(run.errors.empty()) << line;
        for (const std::string &words : english)
            EXPECT_EQ(run.errors.find(words), std::string::npos) << line << "says \"" << words << "\":\n" << run.errors;
    }
}

} // namespace quillmoor::cli::test
