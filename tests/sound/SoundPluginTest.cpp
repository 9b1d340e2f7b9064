/*
 * Loads the sound plugin from the folder the build names and works it through the SoundBackend
 * pointer the loader returns: playing, adding a sound to a folder, and a load that fails. Playing
 * answers through a callback, so that test runs the event loop until a status comes or ten seconds
 * pass. Adding goes in two steps, analyseSound to choose number and format, then writeSound with
 * that analysis.
 */
#include "SoundBackend.h"
#include "SoundPluginLoader.h"
#include "SynthSounds.h"
#include "TestSounds.h"

#include "../core/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

TEST(SoundPlugin, LoadsAndPlaysOrSaysWhyNot)
{
    QString error;
    SoundBackend *backend = loadSoundPlugin(QStringLiteral(QUILLMOOR_SOUND_PLUGIN_DIR), error);
    ASSERT_NE(backend, nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(loadSoundPlugin(QStringLiteral(QUILLMOOR_SOUND_PLUGIN_DIR), error), backend) << "one plugin object";

    backend->playEffect(QStringLiteral(QUILLMOOR_CLICK_WAV));
    // Nothing is checked after this: a missing file just must not bring the program down.
    backend->playEffect(QStringLiteral("/no/such/click.wav"));

    // Whether this machine has an audio device or not, the play ends in a
    // word: playing, or a message.
    bool answered = false;
    QString message;
    // The callback writes to this test's locals, so the play is stopped below while they still
    // exist.
    backend->playCommentary(testSoundFolderText(), TestSounds[0].number,
                            [&](CommentaryStatus status, const QString &text) {
                                answered = true;
                                if (status == CommentaryStatus::Failed)
                                    message = text;
                            });
    QElapsedTimer waited;
    waited.start();
    while (!answered && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(answered);
    if (!message.isEmpty()) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("No sound output device"))
                    || message.startsWith(QStringLiteral("The sound output")))
            << message.toStdString();
    }
    backend->stopCommentary();
}

TEST(SoundPlugin, AddsASoundToAFolder)
{
    QString error;
    SoundBackend *backend = loadSoundPlugin(QStringLiteral(QUILLMOOR_SOUND_PLUGIN_DIR), error);
    ASSERT_NE(backend, nullptr) << error.toStdString();
    // Works on copies, so the new file does not land among the committed sounds.
    const TempDir folder;
    for (const auto &sound : TestSounds)
        std::filesystem::copy_file(testSoundFolder() / sound.file, folder / sound.file);
    writeFile(folder / "name.wav", wavBytes(voiceLike(1.0, 44100, 1, 0.5f)));

    const std::vector<int> records{0};
    const sound::SoundAnalysis analysis = backend->analyseSound(folder / "name.wav", folder.path(), {}, records);
    ASSERT_EQ(analysis.outcome, sound::AddOutcome::Added);
    EXPECT_EQ(analysis.number, 1) << "past the record's number";
    // The source is 44100 Hz; 16000 Hz mono is the format of unnamed_1421.adx and unnamed_77.adx
    // in the folder.
    EXPECT_EQ((analysis.format), (sound::SoundFormat{16000, 1}));
    const sound::AddResult written = backend->writeSound(analysis, folder.path());
    EXPECT_EQ(written.outcome, sound::AddOutcome::Added);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "unnamed_1.adx"));
}

TEST(SoundPlugin, AFolderWithoutItGivesTheLoadersReason)
{
    QString error;
    EXPECT_EQ(loadSoundPlugin(QStringLiteral("/no/such/folder"), error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
