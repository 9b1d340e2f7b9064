// The reasons Qt-free core gives, marked for translation in the tables
// because core cannot mark them: each table must hold exactly what core says,
// or that reason would stay English unnoticed.
#include "DocumentTexts.h"
#include "LoadError.h"
#include "PatchFaults.h"
#include "RelinkPatch.h"
#include "TableTexts.h"
#include "UserFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace quillmoor;

namespace {

// The set owns copies of the texts and drops order and repeats, so a table may list its reasons in
// any order.
template <std::size_t N>
std::set<std::string> asSet(const std::array<std::string_view, N> &texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace

TEST(CoreReasons, EveryLoadErrorIsMarked)
{
    std::set<std::string> said;
    // Walks the enum by number, both ends included. A new error between the two is picked up by
    // itself; one placed outside them needs a new bound here.
    for (int error = int(LoadError::NotFound); error <= int(LoadError::ReadFailed); ++error)
        said.insert(std::string(describe(LoadError(error))));
    // Equality works both ways: a reason missing from the table fails, and so does an entry core
    // no longer says.
    EXPECT_EQ(said, asSet(DocumentTexts::LoadErrorReasons));
}

TEST(CoreReasons, EveryPathThatIsNoFileIsMarked)
{
    std::set<std::string> said;
    // Listed by hand, so a new kind has to be added here too.
    for (const NotAFile kind : {NotAFile::Folder, NotAFile::NamedPipe, NotAFile::Device, NotAFile::Socket,
                                NotAFile::Other})
        said.insert(reasonSentence(make_error_code(kind)));
    EXPECT_EQ(said, asSet(DocumentTexts::NotAFileReasons));
}

TEST(CoreReasons, AFileHeldByAnotherProgramIsMarked)
{
    const std::set<std::string> said{reasonSentence(make_error_code(FileInUse::ByAnotherProgram))};
    EXPECT_EQ(said, asSet(DocumentTexts::FileInUseReasons));
}

TEST(CoreReasons, ThePatchReasonsOfEveryFileAreMarked)
{
    std::set<std::string> said;
    for (const std::string_view patch : quillmoor::test::PatchOfEachFault) {
        const PatchText read = readRelinkPatch(patch);
        // Stops the test before an absent error is read.
        ASSERT_TRUE(read.error) << patch;
        said.insert(std::string(read.error->pattern));
    }
    // The reasons are spread over three tables; only together must they match what the reader
    // says.
    std::set<std::string> marked = asSet(TableTexts::CsvReasons);
    marked.merge(asSet(TableTexts::CsvPatterns));
    marked.merge(asSet(TableTexts::CsvCountPatterns));
    EXPECT_EQ(said, marked);
}
