/*
 * Drives a CommentaryPlayer through a real CommentaryPipeline into a fake sink, so that decoding
 * and signals are tested without a sound device. A play returns at once; its outcome, started or
 * failed, comes later through the event loop, which is why the tests wait on signal spies. The
 * sink records the format, bytes, starts and stops it was given, and the test itself tells it when
 * a sound has ended. The last test has no backend at all and checks what the player says then.
 */
#include "CommentaryPlayer.h"

#include "CommentaryPipeline.h"
#include "FakeSink.h"
#include "SoundBackend.h"
#include "SoundPluginLoader.h"
#include "TestSounds.h"

#include "../core/TempDir.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// The plugin's commentary half with the fake sink in place of the output.
class PipelineBackend final : public SoundBackend
{
public:
    explicit PipelineBackend(sound::PcmSink &sink) : m_pipeline(sink) {}
    void playEffect(const QString &) override {}
    void playCommentary(const QString &folder, int number, CommentaryListener listener) override
    {
        m_pipeline.play(folder, number, std::move(listener));
    }
    void stopCommentary() override { m_pipeline.stop(); }

private:
    sound::CommentaryPipeline m_pipeline;
};

// A bound on how long a result may take to come back; never reached when
// the code works.
constexpr int ResultWait = 10'000;

class CommentaryPlayerTest : public ::testing::Test
{
protected:
    // The order of these members matters: the backend's pipeline refers to the sink, and the
    // player and its spies come after both. They are destroyed in reverse, so the player goes
    // while its backend still exists.
    FakeSink sink;
    PipelineBackend backend{sink};
    // The player gets its backend from this function, which hands out the same one at each call
    // and has no error to report.
    CommentaryPlayer player{[this](QString &) -> SoundBackend * { return &backend; }};
    QSignalSpy started{&player, &CommentaryPlayer::started};
    QSignalSpy finished{&player, &CommentaryPlayer::finished};
    QSignalSpy failed{&player, &CommentaryPlayer::failed};

    // Waits until the play has started or failed.
    void settle()
    {
        if (started.isEmpty() && failed.isEmpty())
            QSignalSpy(&player, &CommentaryPlayer::started).wait(ResultWait) || !failed.isEmpty();
        QCoreApplication::processEvents();
    }

    // The text of the latest failure, or an empty string when there was none, so it can be put
    // into any assertion's message.
    QString failure() const { return failed.isEmpty() ? QString() : failed.last().at(0).toString(); }
};

TEST_F(CommentaryPlayerTest, PlayingReachesTheSinkInItsFormat)
{
    const TestSound &england = TestSounds[0];
    player.play(testSoundFolderText(), england.number);
    EXPECT_TRUE(started.isEmpty()) << "play returns before the sound is decoded";
    ASSERT_TRUE(started.wait(ResultWait)) << failure().toStdString();

    EXPECT_EQ(started.takeFirst().at(0).toInt(), england.number);
    EXPECT_EQ(player.current(), england.number);
    EXPECT_EQ(sink.playedFormat, sink.deviceFormat);
    // The sink holds bytes, so they are divided by the size of a frame before the length is
    // compared with the sound's own, scaled to 48 kHz.
    const double frames = double(sink.played.size()) / sound::bytesPerFrame(sink.deviceFormat);
    EXPECT_NEAR(frames, double(england.samples) * 48000 / england.sampleRate, 64.0);
    EXPECT_TRUE(finished.isEmpty());

    // Nothing ends by itself here: the sound counts as playing until the test says it is over. The
    // finished signal then arrives within this call, so no wait is needed.
    sink.finish();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.takeFirst().at(0).toInt(), england.number);
    EXPECT_EQ(player.current(), -1);
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(CommentaryPlayerTest, ASecondPlayStopsTheFirst)
{
    const TestSound &brazil = TestSounds[1];
    const TestSound &poland = TestSounds[2];
    player.play(testSoundFolderText(), brazil.number);
    // Asked for before the event loop has run, so no news of the first play can have been
    // delivered yet.
    player.play(testSoundFolderText(), poland.number);
    ASSERT_TRUE(started.wait(ResultWait)) << failure().toStdString();
    // Gives a late signal of the first play the chance to arrive before the count is taken.
    QCoreApplication::processEvents();
    ASSERT_EQ(started.size(), 1) << "the first play is never heard";
    EXPECT_EQ(started.takeFirst().at(0).toInt(), poland.number);
    EXPECT_EQ(sink.starts, 1);

    // While the second plays, a third one cuts it off.
    const int stopsBefore = sink.stops;
    player.play(testSoundFolderText(), brazil.number);
    EXPECT_GT(sink.stops, stopsBefore) << "silenced at once, not when the next one is ready";
    ASSERT_TRUE(started.wait(ResultWait));
    EXPECT_EQ(started.takeFirst().at(0).toInt(), brazil.number);
    // Compared with the third sound's length alone: samples left over from the one cut off would
    // make it too long.
    const double frames = double(sink.played.size()) / sound::bytesPerFrame(sink.deviceFormat);
    EXPECT_NEAR(frames, double(brazil.samples) * 48000 / brazil.sampleRate, 64.0);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(CommentaryPlayerTest, AStopSilencesTheSoundAndItsNews)
{
    player.play(testSoundFolderText(), TestSounds[0].number);
    player.stop();
    // The wait only keeps the event loop running, for up to 300 ms, so that a sound decoded in
    // spite of the stop could still show itself. Its result does not matter.
    QSignalSpy(&player, &CommentaryPlayer::started).wait(300);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(sink.starts, 0);
    EXPECT_EQ(player.current(), -1);
}

TEST_F(CommentaryPlayerTest, AMissingFileIsSaid)
{
    player.play(testSoundFolderText(), 4242);
    ASSERT_TRUE(failed.wait(ResultWait));
    EXPECT_EQ(failure(), QStringLiteral("There is no sound file unnamed_4242.adx in the commentary folder."));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(sink.starts, 0);
    EXPECT_EQ(player.current(), -1);
}

TEST_F(CommentaryPlayerTest, NoOutputDeviceIsSaid)
{
    // An empty format is how the sink says that it has no device.
    sink.deviceFormat = {};
    player.play(testSoundFolderText(), TestSounds[0].number);
    EXPECT_TRUE(failed.isEmpty()) << "said from the event loop, like every other outcome";
    ASSERT_TRUE(failed.wait(ResultWait));
    EXPECT_EQ(failure(), QStringLiteral("No sound output device was found, so unnamed_1421.adx cannot be played."));
}

// With no output device, what is wrong with the file comes first, then
// that nothing could play it.
TEST_F(CommentaryPlayerTest, NoOutputDeviceIsSaidAfterWhatIsWrongWithTheFile)
{
    sink.deviceFormat = {};
    // Holds one empty file and one that is not ADX; number 4242 has no file at all, so each case
    // fails for a reason of its own.
    const TempDir folder;
    writeFile(folder / "unnamed_7.adx", "");
    writeFile(folder / "unnamed_8.adx", "not a sound at all");
    const QString noOutput = QStringLiteral("No sound output device was found, so unnamed_%1.adx cannot be played.");
    const QString file =
        QDir::toNativeSeparators(QString::fromStdString(folder.path().string()) + QStringLiteral("/unnamed_%1.adx"));
    const std::pair<int, QString> cases[] = {
        {4242, QStringLiteral("There is no sound file unnamed_4242.adx in the commentary folder.")},
        {7, QStringLiteral("The sound file is empty: ") + file.arg(7)},
        {8, QStringLiteral("The sound file is not ADX sound: ") + file.arg(8)},
    };
    for (const auto &[number, problem] : cases) {
        SCOPED_TRACE(number);
        player.play(QString::fromStdString(folder.path().string()), number);
        ASSERT_TRUE(failed.wait(ResultWait));
        // Both problems come in a single message, the file's first and the missing device on the
        // next line. The spy keeps the earlier failures, and failure() picks the latest.
        EXPECT_EQ(failure(), problem + QLatin1Char('\n') + noOutput.arg(number));
    }
    EXPECT_EQ(sink.starts, 0);
}

TEST_F(CommentaryPlayerTest, AnOutputThatRefusesIsSaid)
{
    sink.refusal = QStringLiteral("device busy");
    player.play(testSoundFolderText(), TestSounds[0].number);
    ASSERT_TRUE(failed.wait(ResultWait));
    // Only the start and the end are compared, as the text between them depends on where the test
    // sounds lie.
    EXPECT_TRUE(failure().startsWith(QStringLiteral("The sound output could not play ")));
    EXPECT_TRUE(failure().endsWith(QStringLiteral("unnamed_1421.adx (device busy).")));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(CommentaryPlayerTest, APlayerGoneBeforeItsSoundIsDecodedHearsNothing)
{
    auto shortLived = std::make_unique<CommentaryPlayer>([this](QString &) -> SoundBackend * { return &backend; });
    QSignalSpy shortStarted(shortLived.get(), &CommentaryPlayer::started);
    shortLived->play(testSoundFolderText(), TestSounds[0].number);
    // The player goes while its sound is still on the way; the backend lives on, so the result
    // must find nobody to tell and must not start the sink.
    shortLived.reset();
    // Waits on the fixture's own player, which was never asked to play, simply to run the event
    // loop for 300 ms.
    QSignalSpy(&player, &CommentaryPlayer::started).wait(300);
    EXPECT_EQ(sink.starts, 0);
}

TEST(CommentaryPlayerWithoutPlugin, SaysSoundsCannotBePlayed)
{
    // A folder with no plugin in it, so the loader has nothing to load.
    const TempDir empty;
    CommentaryPlayer player([&](QString &error) {
        return loadSoundPlugin(QString::fromStdString(empty.path().string()), error);
    });
    QSignalSpy failed(&player, &CommentaryPlayer::failed);
    player.play(testSoundFolderText(), TestSounds[0].number);
    // Without a backend the failure is sent from within play itself, so it is there without
    // running the event loop.
    ASSERT_EQ(failed.size(), 1);
    const QString message = failed.takeFirst().at(0).toString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Sounds cannot be played: the sound support is missing ("))) << message.toStdString();
    EXPECT_EQ(player.current(), -1);
}

} // namespace
