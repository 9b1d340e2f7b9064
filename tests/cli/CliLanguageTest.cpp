// quillmoor-cli in the user's language: its messages and --help are
// translated, its output and exit codes are the same in every language,
// and its catalogue holds every text in every language.
#include "Catalogue.h"
#include "CliProcess.h"
#include "TableFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>

namespace quillmoor::cli::test {

namespace {

using zlibtool::test::TempDir;
using zlibtool::test::writeFile;

// Collects the distinct markers, so order and repetition do not count: "%2 before %1, %1 again"
// gives %1 and %2. A percent sign without a digit from 1 to 9 after it, as in "100% and", is no
// marker.
std::set<std::string> placeholders(std::string_view text)
{
    static const std::regex marker("%[1-9]");
    std::set<std::string> found;
    // The iterator works on std::string iterators and keeps referring to the text, so the copy has
    // to outlive the loop.
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), marker); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Runs the program with LANGUAGE set to `language`, as a user's desktop
// sets it.
CliProcess runIn(const char *language, const std::vector<std::string> &arguments, const std::filesystem::path &folder)
{
    // The child inherits this process's environment through fork and exec, so the variable must be
    // set before the run.
    setenv("LANGUAGE", language, 1);
    CliProcess run = CliProcess::run(arguments, folder);
    // Set to English, not to its former value, so that later runs started by this process have
    // English messages whatever the desktop's language.
    setenv("LANGUAGE", "en", 1);
    return run;
}

} // namespace

TEST(CliCatalogue, EveryTextIsTranslatedWithItsPlaceholders)
{
    std::set<std::string_view> seen;
    for (const CatalogueEntry *entry = catalogueBegin(); entry != catalogueEnd(); ++entry) {
        // A set refuses a second equal text, so insert reports false for an English text that the
        // catalogue has twice.
        EXPECT_TRUE(seen.insert(entry->english).second) << entry->english << " stands twice";
        // The index is shared: translations[i] is the text in the language MessageLanguages[i].
        for (std::size_t i = 0; i < MessageLanguages.size(); ++i) {
            EXPECT_FALSE(entry->translations[i].empty()) << MessageLanguages[i] << ": " << entry->english;
            // A translation may move or repeat a placeholder, but one dropped or added would lose
            // an argument or leave a bare marker in the message.
            EXPECT_EQ(placeholders(entry->translations[i]), placeholders(entry->english))
                << MessageLanguages[i] << ": " << entry->translations[i];
        }
    }
}

// The first setting that is not empty decides, so "it_IT@euro" wins over "de_DE" after it.
// Country, encoding and modifier are ignored, pt_PT gets the only Portuguese there is, "ja:fr"
// passes on to fr, and what has no translation ends in English.
TEST(CliCatalogue, TheEnvironmentChoosesTheLanguage)
{
    struct Case
    {
        std::initializer_list<std::string_view> settings;
        const char *language;
    };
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
    // The failure message prints the fourth setting, so each case must list at least four.
    for (const Case &c : cases)
        EXPECT_EQ(chooseLanguage(c.settings), c.language) << *std::next(c.settings.begin(), 3);
}

TEST(CliCatalogue, FormatPutsInTheArgumentsWhereverTheTranslationHasThem)
{
    // Only two arguments are given, so %3 stays as it stands, as does the percent sign of 100%.
    EXPECT_EQ(format("%2 before %1, %1 again, 100% and %3", {"a", "b"}), "b before a, a again, 100% and %3");
    // The language is state of the whole process, so it is set back to English below for the tests
    // that follow.
    setMessageLanguage("de");
    EXPECT_EQ(tr("no file was changed"), "keine Datei wurde geändert");
    // A text that the catalogue lacks comes back unchanged, in any language.
    EXPECT_EQ(tr("a reason made of a file's contents"), "a reason made of a file's contents");
    setMessageLanguage("en");
    EXPECT_EQ(tr("no file was changed"), "no file was changed");
}

TEST(CliLanguage, MessagesAndHelpAreTranslatedOutputAndExitCodesAreNot)
{
    TempDir folder;
    writeFile(folder.path() / "relink.bin", tableBytes({{21, 0, 1400, 2600, 1400, 0}, {101, 1, 1500, 2700, 1500, 0}}));
    // A header and an empty line: a patch without rows, hence the 0 records in the dry run below.
    writeFile(folder.path() / "bad.csv", {'i', 'd', '\n', '\n'});

    // The English runs are the measure: each language must give the same bytes on standard output.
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
        EXPECT_EQ(dryRun.out, "relink.bin: 0 records changed, 0 added (dry run)\n");
    }

    const CliProcess help = runIn("de", {"--help"}, folder.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Aufruf: quillmoor-cli"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Die Datensätze als ausgerichtete Tabelle ausgeben."), std::string::npos);
    const CliProcess unknown = runIn("pl", {"shwo"}, folder.path());
    // The numbers are those of the English program: 2 for a usage mistake, 1 below for a file that
    // cannot be read.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.errors, "quillmoor-cli: nieznane polecenie „shwo”; czy chodziło o „show”?\n");
    const CliProcess missing = runIn("de", {"apply", "missing.csv", "relink.bin"}, folder.path());
    EXPECT_EQ(missing.exitCode, 1);
    // Only the closing line is looked for, as a line with the reason for the missing file comes
    // with it.
    EXPECT_NE(missing.errors.find("quillmoor-cli: keine Datei wurde geändert\n"), std::string::npos) << missing.errors;
}

} // namespace quillmoor::cli::test
