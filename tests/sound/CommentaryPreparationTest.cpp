/*
 * Runs prepareCommentary against folders built on the spot and checks the problem, message, file
 * and sound it gives back. Bad inputs come from a table and from a parameterised suite of entries
 * that are not regular files; in both, the entry is put where sound number 5 is looked for. The
 * sounds in TestSounds go through the same call and have to come out decoded. commentaryMessage is
 * also called directly, to check how names and reasons are put into the text.
 */
#include "CommentaryPreparation.h"

#include "AdxBytes.h"
#include "NonRegularInputs.h"

#include <QDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace quillmoor::sound;
using namespace quillmoor::test;

namespace {

constexpr PcmFormat Output{48000, 2, SampleType::Float};

// File names as the system tells them apart: on Windows, letter case aside.
constexpr Qt::CaseSensitivity nameCase()
{
#ifdef _WIN32
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// A path as the messages spell it: with the system's separators.
QString text(const std::filesystem::path &path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

// Each bad input, with the start of the message the user reads.
struct BadCase
{
    const char *what;
    std::function<void(const TempDir &)> make; // makes folder/"sounds" and unnamed_5.adx in it
    CommentaryProblem problem;
    // Where the message ends in a path, the text here stops before it, since a fixed table cannot
    // know the temporary folder's path.
    const char *message;
};

// The cases capture good and file by value, because they run after this function has returned and
// references to its locals would dangle.
std::vector<BadCase> badCases()
{
    // A sound that decodes, so that each case built from it has a single thing wrong. It is number
    // 77's content stored under number 5: the lookup goes by the file's name.
    const std::string good = testSoundBytes("unnamed_77.adx");
    auto file = [](const TempDir &dir, const std::string &bytes) {
        std::filesystem::create_directory(dir / "sounds");
        writeFile(dir / "sounds" / "unnamed_5.adx", bytes);
    };
    // The missing file's folder still holds number 6, so the answer has to be about the number and
    // not about the folder. The damaged header keeps its first 8 good bytes, which is what sets it
    // apart from the file that is no ADX.
    return {
        {"a file that is not there",
         [=](const TempDir &dir) { file(dir, good), std::filesystem::rename(dir / "sounds/unnamed_5.adx", dir / "sounds/unnamed_6.adx"); },
         CommentaryProblem::FileMissing, "There is no sound file unnamed_5.adx in the commentary folder."},
        {"a file of 0 bytes", [=](const TempDir &dir) { file(dir, ""); }, CommentaryProblem::FileEmpty,
         "The sound file is empty: "},
        {"a damaged header", [=](const TempDir &dir) { file(dir, good.substr(0, 8) + std::string(40, '\xFF')); },
         CommentaryProblem::Damaged, "The sound file is damaged and cannot be played: "},
        {"a truncated file", [=](const TempDir &dir) { file(dir, good.substr(0, good.size() / 3)); },
         CommentaryProblem::CutShort, "The sound file is cut short and cannot be played: "},
        {"a file that is no ADX", [=](const TempDir &dir) { file(dir, "RIFF....WAVEfmt "); },
         CommentaryProblem::NotAdx, "The sound file is not ADX sound: "},
        {"a file of 300 MB",
         [=](const TempDir &dir) {
             // The good bytes stay at the front, so only the size can be the reason for the
             // refusal.
             file(dir, good);
             std::filesystem::resize_file(dir / "sounds/unnamed_5.adx", 300u << 20); // sparse: costs no disk
         },
         CommentaryProblem::FileTooLarge, "The sound file is too large to be a commentary sound: "},
        {"a file that claims an hour",
         [=](const TempDir &dir) {
             std::string bytes = good;
             // 16,000 samples a second for 3,600 seconds is 57,600,000. Only the header's count
             // changes and the data stays short, so the length claimed has to be judged before the
             // missing data, or the answer would be CutShort.
             putBigEndian32(bytes, AdxSamplesAt, 16000u * 3600u);
             file(dir, bytes);
         },
         CommentaryProblem::TooLong, "The sound file is too long to be a commentary sound: "},
        {"a folder that has vanished", [](const TempDir &) {}, CommentaryProblem::FolderMissing,
         "The commentary folder is not there any more: "},
        {"a folder that is a file", [](const TempDir &dir) { writeFile(dir / "sounds", "x"); },
         CommentaryProblem::FolderUnreadable, "The commentary folder cannot be read: "},
    };
}

TEST(CommentaryPreparation, GivesEachBadInputItsMessage)
{
    for (const BadCase &c : badCases()) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that nothing made for one is found by the next.
        const TempDir dir;
        c.make(dir);
        const PreparedCommentary prepared = prepareCommentary(text(dir / "sounds"), 5, Output, {});
        EXPECT_EQ(prepared.problem, c.problem);
        EXPECT_TRUE(prepared.message.startsWith(QString::fromUtf8(c.message))) << prepared.message.toStdString();
        EXPECT_TRUE(prepared.sound.pcm.empty());
    }
}

TEST(CommentaryPreparation, NamesTheFileOrFolderInItsMessage)
{
    const TempDir dir;
    std::filesystem::create_directory(dir / "sounds");
    // The upper-case name has to be found as number 5 too; having no bytes, it leads to a message
    // that carries the path.
    writeFile(dir / "sounds/UNNAMED_5.ADX", "");
    const PreparedCommentary empty = prepareCommentary(text(dir / "sounds"), 5, Output, {});
    const QString emptyMessage = QStringLiteral("The sound file is empty: ") + text(dir / "sounds/UNNAMED_5.ADX");
    // Where letter case counts, the message must spell the name as it is on disk; on Windows
    // either spelling passes.
    EXPECT_EQ(QString::compare(empty.message, emptyMessage, nameCase()), 0) << empty.message.toStdString();

    const PreparedCommentary gone = prepareCommentary(text(dir / "gone"), 5, Output, {});
    EXPECT_EQ(gone.message, QStringLiteral("The commentary folder is not there any more: ") + text(dir / "gone"));
}

// A name is put into the message as it is, whatever it holds, and the
// system's reason keeps its place after it.
TEST(CommentaryPreparation, NamesAFileWithPlaceholdersInItsNameAsItIs)
{
    // The name holds the markers QString::arg replaces. Were the message filled by one arg() call
    // after another, the reason would land in the name's own %1.
    const QString name = QStringLiteral("/sounds/t%1 %2 %L1");
    const QString shown = QDir::toNativeSeparators(name);
    EXPECT_EQ(commentaryMessage(CommentaryProblem::FolderUnreadable, name, QStringLiteral("denied %1")),
              QStringLiteral("The commentary folder cannot be read: ") + shown + QStringLiteral(" (denied %1)"));
    // An empty file needs no reason from the system, so the one passed in must not show up in the
    // message.
    EXPECT_EQ(commentaryMessage(CommentaryProblem::FileEmpty, name, QStringLiteral("unused")),
              QStringLiteral("The sound file is empty: ") + shown);
}

TEST(CommentaryPreparation, SaysWhenTheFileOrFolderCannotBeRead)
{
#ifdef _WIN32
    GTEST_SKIP() << "unreadable entries are made with POSIX permissions, which Windows does not have";
#else
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
#endif
    const TempDir dir;
    std::filesystem::create_directory(dir / "sounds");
    writeFile(dir / "sounds/unnamed_5.adx", testSoundBytes("unnamed_77.adx"));
    // The file is closed off first, while its folder can still be read; in the other order the
    // folder's refusal would hide the file's.
    std::filesystem::permissions(dir / "sounds/unnamed_5.adx", std::filesystem::perms::none);
    EXPECT_EQ(prepareCommentary(text(dir / "sounds"), 5, Output, {}).problem, CommentaryProblem::FileUnreadable);
    std::filesystem::permissions(dir / "sounds", std::filesystem::perms::none);
    EXPECT_EQ(prepareCommentary(text(dir / "sounds"), 5, Output, {}).problem, CommentaryProblem::FolderUnreadable);
    // Without its permissions back, the folder could not be emptied and removed after the test.
    std::filesystem::permissions(dir / "sounds", std::filesystem::perms::owner_all);
}

TEST(CommentaryPreparation, FindsEachTestSoundByItsNumberAndDecodesIt)
{
    for (const TestSound &sound : TestSounds) {
        SCOPED_TRACE(std::string(sound.file));
        const PreparedCommentary prepared = prepareCommentary(testSoundFolderText(), sound.number, Output, {});
        ASSERT_EQ(prepared.problem, CommentaryProblem::None) << prepared.message.toStdString();
        EXPECT_TRUE(prepared.file.endsWith(QString::fromLatin1(sound.file.data(), qsizetype(sound.file.size())),
                                           nameCase()))
            << prepared.file.toStdString();
        EXPECT_EQ(prepared.sound.format, Output);
        // The count is of the file's own samples, not of the frames after conversion to Output.
        EXPECT_EQ(prepared.sound.sourceFrames, sound.samples);
    }
}

// A sound entry that is no file (a pipe nobody writes to, a folder, a link
// to a device) is told as what it is, not as missing, and never waited on.
class CommentaryEntryRefused : public ::testing::TestWithParam<NonRegularInput>
{
};

// However the input was made, it has to end up as the entry unnamed_5.adx: kept if it has that
// name, renamed if it is in the folder under another, and reached through a link if it lies
// elsewhere.
TEST_P(CommentaryEntryRefused, SayingWhatItIs)
{
    const TempDir dir;
    std::filesystem::create_directory(dir / "sounds");
    const std::filesystem::path made = GetParam().make(dir / "sounds");
    if (made.empty())
        GTEST_SKIP() << "this system cannot make a " << GetParam().name;
    const std::filesystem::path entry = dir / "sounds/unnamed_5.adx";
#ifdef _WIN32
    if (made.parent_path() != entry.parent_path())
        GTEST_SKIP() << "on Windows a " << GetParam().name << " cannot be an entry of a folder";
#endif
    if (made != entry && made.parent_path() == entry.parent_path())
        std::filesystem::rename(made, entry);
    else if (made != entry)
        std::filesystem::create_symlink(made, entry);

    const PreparedCommentary prepared = prepareCommentary(text(dir / "sounds"), 5, Output, {});

    EXPECT_EQ(prepared.problem, CommentaryProblem::FileUnreadable);
    // Both arguments go into one arg() call, which replaces the markers together, so a percent
    // sign in the path is not taken for a marker.
    EXPECT_EQ(prepared.message, QStringLiteral("The sound file cannot be read: %1 (%2)")
                                    .arg(text(entry), QString::fromLatin1(GetParam().reason)));
}

INSTANTIATE_TEST_SUITE_P(Inputs, CommentaryEntryRefused, ::testing::ValuesIn(nonRegularInputs()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
