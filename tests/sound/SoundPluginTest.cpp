/*
 * Loads the real sound plugin from its build folder and drives it through the backend interface.
 * Playing answers later through a callback, so the test runs the event loop until that answer
 * comes. It must pass with or without an audio device, and therefore accepts either outcome but
 * limits which failure texts count.
 */
#include "SoundBackend.h"
#include "SoundPluginLoader.h"
#include "TestSounds.h"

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
    // Effects report nothing back, so this only shows that a missing file does not bring the
    // program down.
    backend->playEffect(QStringLiteral("/no/such/click.wav"));

    // Whether this machine has an audio device or not, the play ends in a
    // word: playing, or a message.
    bool answered = false;
    QString message;
    backend->playCommentary(testSoundFolderText(), TestSounds[0].number,
                            [&](CommentaryStatus status, const QString &text) {
                                answered = true;
                                if (status == CommentaryStatus::Failed)
                                    message = text;
                            });
    QElapsedTimer waited;
    waited.start();
    // Stops after ten seconds without an answer; the short slices let that limit be looked at
    // often.
    while (!answered && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(answered);
    if (!message.isEmpty()) {
        // Only output trouble is excused, so a failure to find or decode the sound still fails the
        // test.
        EXPECT_TRUE(message.startsWith(QStringLiteral("No sound output device"))
                    || message.startsWith(QStringLiteral("The sound output")))
            << message.toStdString();
    }
    backend->stopCommentary();
}

TEST(SoundPlugin, AFolderWithoutItGivesTheLoadersReason)
{
    QString error;
    EXPECT_EQ(loadSoundPlugin(QStringLiteral("/no/such/folder"), error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
