// Adding a sound through the preview dialog, with the real encoding: what
// it shows and plays, the number it takes or is given, the field it sets as
// one undo step, and every refusal said with nothing changed.
#include "AddSoundSupport.h"

#include "AdxHeader.h"
#include "CommentaryFolder.h"
#include "CommentaryPlayer.h"
#include "CommentarySounds.h"
#include "FileChooser.h"
#include "RelinkDocument.h"
#include "RelinkTestFiles.h"
#include "SoundAdder.h"
#include "SoundNumbers.h"
#include "WaveformView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Waits until the numbers have caught up with the last edit or folder change. The loop ends when
// the listing is done or when ResultWait passes with no change. Running out of time is no failure
// here; it shows in the caller's expectations.
void settle(SoundNumbers &numbers)
{
    QSignalSpy changed(&numbers, &SoundNumbers::changed);
    changed.wait(50); // the uses of an edit come on a later turn of the event loop
    while (numbers.isListing() && changed.wait(ResultWait)) {}
}

// A missing label gives a text that names it, so the comparison fails with that name in its output
// instead of dereferencing null.
QString labelText(const AddSoundDialog &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
}

bool contains(const std::vector<int> &numbers, int number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Gives the same answer to each request until a test changes it. An empty answer, which is also
// the starting state, stands for a cancelled choice.
class OneFile final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *, const FileChooserRequest &request) override
    {
        requests.push_back(request);
        return answer;
    }
    std::optional<QString> answer;
    std::vector<FileChooserRequest> requests;
};

// Joins a real document, folder and adder to temporary folders, with scripted message boxes, file
// choice and dialog. Members are destroyed in reverse order, so `sounds` goes before the store,
// backend, window and document it was given.
class AddSoundTest : public ::testing::Test
{
protected:
    AddSoundTest()
    {
        // The files must be there before the folder is chosen, since the free numbers are worked
        // out from the listing that settle() waits for.
        copyTestSounds(commentary.path());
        // The records name 0, 5, 77, 512, 1421 and 3000; the folder has 77,
        // 512, 1421 and 3000: 1 is the next free number.
        document.openRecords({record(21, 1421, 5), record(105, 77, 0), record(7, 512, 3000)},
                             QStringLiteral("english.bin"));
        // The chosen folder is kept per relink file, so the file has to be named first.
        sounds.folder().setRelinkFile(QStringLiteral("/tables/english.bin"));
        sounds.folder().choose(text(commentary.path()));
        settle(sounds.numbers());
    }

    // The dialog is driven by `steps` in place of the user; it was accepted
    // when they accepted it.
    void drive(std::function<void(AddSoundDialog &)> steps)
    {
        // The runner keeps its own copy of `steps`, as it is called after drive() has returned. An
        // ASSERT that fails before the accept leaves only the steps, not the test, and the dialog
        // then counts as rejected.
        sounds.adder().setDialogRunner([this, steps](AddSoundDialog &dialog) {
            ++runs;
            steps(dialog);
            return dialog.result();
        });
    }

    const TempDir programFolder;
    const TempDir commentary;
    const TempDir inputs;
    const SettingsFile settingsFile;
    const std::unique_ptr<QSettings> store = settingsFile.open();
    EncodingBackend backend;
    ScriptedMessages messages;
    const MessageBoxSeam::Guard messageGuard{&messages};
    OneFile chooser;
    const FileChooserSeam::Guard chooserGuard{&chooser};
    QWidget window;
    RelinkDocument document{text(programFolder.path())};
    CommentarySounds sounds{document, &window, {store.get(), [this](QString &) -> SoundBackend * { return &backend; }}};
    int runs = 0;
};

TEST_F(AddSoundTest, OkWritesTheNextFreeNumberAndSetsTheFieldAsOneUndoStepThatLeavesTheFile)
{
    drive([this](AddSoundDialog &dialog) {
        EXPECT_EQ(dialog.numberBox()->value(), 1);
        EXPECT_EQ(labelText(dialog, "fileName"), QStringLiteral("unnamed_1.adx"));
        EXPECT_EQ(labelText(dialog, "format"), QStringLiteral("16000 Hz, Mono, as the folder's sounds"));
        EXPECT_FALSE(dialog.rateBox()) << "the folder has a format";
        for (QCheckBox *option : {dialog.trimBox(), dialog.loudnessBox(), dialog.fadeBox()})
            EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
        EXPECT_EQ(labelText(dialog, "length"),
                  QLocale().toString(dialog.analysis().seconds, 'f', 1) + QStringLiteral(" s"));
        // The input is 1.5 s of voice with 0.4 s of silence at each end, 2.3 s in all, so a length
        // below 1.8 s means that more than half of the silence has gone.
        EXPECT_LT(dialog.analysis().seconds, 1.8) << "the silence is trimmed";
        EXPECT_FALSE(dialog.waveform()->peaks().empty());
        for (QWidget *control : std::initializer_list<QWidget *>{dialog.waveform(), dialog.numberBox()})
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();

        // Heard as the game will hear it, from a file of its own.
        QSignalSpy started(&sounds.player(), &CommentaryPlayer::started);
        dialog.playButton()->click();
        // The start has to come from the event loop: wait() counts only a signal that arrives
        // while it is waiting, not one sent during the click.
        EXPECT_TRUE(started.wait(ResultWait)) << messages.shown.join(u'\n').toStdString();
        ASSERT_EQ(backend.played.size(), 1u);
        EXPECT_EQ(backend.played[0].second, 1);
        // The preview has the number 1 but lies in another folder, so that the commentary folder
        // stays as it is until OK.
        EXPECT_NE(backend.played[0].first, text(commentary.path()));
        EXPECT_FALSE(backend.sink.played.empty());
        EXPECT_FALSE(std::filesystem::exists(commentary / "unnamed_1.adx")) << "playing writes nothing there";
        dialog.okButton()->click();
    });
    const int steps = document.undoStack().count();
    // Row 1 is record(105, 77, 0): its second value goes from 0 to the new number 1 and its first
    // stays 77.
    ASSERT_TRUE(sounds.adder().add(&window, SoundTarget{1, ValueSound::SecondName}, voiceFile(inputs.path())));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();

    // In the folder's format, beside its files.
    const std::string written = readFile(commentary / "unnamed_1.adx");
    sound::AdxHeader header;
    // The checks below read `header`, so the test stops here if the bytes are not ADX. The 16000
    // Hz and one channel come from the folder, as the input is 48 kHz stereo.
    ASSERT_EQ(sound::readAdxHeader({reinterpret_cast<const std::uint8_t *>(written.data()), written.size()}, header),
              sound::HeaderCheck::Adx);
    EXPECT_EQ(header.sampleRate, 16000u);
    EXPECT_EQ(header.channels, 1);

    EXPECT_EQ(document.table().Records()[1].TwoValue, 1);
    EXPECT_EQ(document.table().Records()[1].FirstValue, 77) << "only the field it came from";
    EXPECT_EQ(document.undoStack().count(), steps + 1);
    settle(sounds.numbers());
    EXPECT_TRUE(sounds.numbers().hasFile(1));
    EXPECT_FALSE(contains(sounds.numbers().usage().unused, 1)) << "a record names it";

    document.undoStack().undo();
    EXPECT_EQ(document.table().Records()[1].TwoValue, 0);
    EXPECT_TRUE(std::filesystem::exists(commentary / "unnamed_1.adx")) << "undo leaves the written file";
    settle(sounds.numbers());
    // A number counts as unused when it has a file that no record names: undo took the 1 out of
    // the record and left the file.
    EXPECT_TRUE(contains(sounds.numbers().usage().unused, 1));
}

TEST_F(AddSoundTest, FromTheMenuItAsksForTheFileAndSetsNoField)
{
    chooser.answer = voiceFile(inputs.path());
    drive([](AddSoundDialog &dialog) { dialog.accept(); });
    QAction *entry = sounds.adder().newAction(&window);
    ASSERT_TRUE(entry->isEnabled());
    const std::vector<RelinkRecord> before = document.table().Records();
    entry->trigger();
    ASSERT_EQ(chooser.requests.size(), 1u);
    // value(0) gives an empty string when there is no filter, so the check fails rather than
    // reading past the end of the list.
    EXPECT_TRUE(chooser.requests[0].filters.value(0).contains(QStringLiteral("*.opus")));
    EXPECT_TRUE(std::filesystem::exists(commentary / "unnamed_1.adx"));
    EXPECT_EQ(document.table().Records(), before);
    EXPECT_FALSE(document.undoStack().canUndo());

    // A cancelled choice shows nothing.
    chooser.answer.reset();
    entry->trigger();
    EXPECT_EQ(runs, 1);

    // An empty folder name takes the folder away, and the menu entry follows at once, with no
    // settle() in between.
    sounds.folder().choose(QString());
    EXPECT_FALSE(entry->isEnabled()) << "no folder to add to";
}

TEST_F(AddSoundTest, ATypedNumberIsRefusedWhenAFileHasItAndAskedForWhenOnlyARecordHasIt)
{
    // Used in order: the first question about 5 gets No, the second Yes. 3000 uses up neither, as
    // a number that has a file is refused outright.
    messages.answers = {Answer::No, Answer::Yes};
    drive([this](AddSoundDialog &dialog) {
        // The folder spells it in capitals.
        dialog.numberBox()->setValue(3000);
        EXPECT_EQ(dialog.problem(), QStringLiteral("The folder already has UNNAMED_3000.ADX."));
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        // accept() does not pass through the disabled button, so the dialog itself has to turn the
        // number down.
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);

        // Record 0 names 5 but the folder has no such file, so the dialog asks instead of
        // refusing.
        dialog.numberBox()->setValue(5);
        ASSERT_EQ(messages.asked.size(), 1);
        EXPECT_TRUE(messages.asked[0].contains(QStringLiteral("unnamed_5.adx"))) << messages.asked[0].toStdString();
        EXPECT_EQ(dialog.numberBox()->value(), 1) << "declined: back to the next free number";
        EXPECT_TRUE(dialog.okButton()->isEnabled());

        // The box went back to 1, so setting 5 is a change again and brings the question a second
        // time.
        dialog.numberBox()->setValue(5);
        EXPECT_EQ(dialog.numberBox()->value(), 5) << "confirmed";
        EXPECT_EQ(labelText(dialog, "fileName"), QStringLiteral("unnamed_5.adx"));
        dialog.accept();
    });
    ASSERT_TRUE(sounds.adder().add(&window, SoundTarget{0, ValueSound::First}, voiceFile(inputs.path())));
    EXPECT_TRUE(std::filesystem::exists(commentary / "unnamed_5.adx"));
    EXPECT_EQ(document.table().Records()[0].FirstValue, 5);
    EXPECT_EQ(readFile(commentary / "UNNAMED_3000.ADX"), readFile(testSoundFolder() / "UNNAMED_3000.ADX"));
}

TEST_F(AddSoundTest, EachOptionIsAnalysedAgainAndWrittenAsShown)
{
    drive([](AddSoundDialog &dialog) {
        const double trimmed = dialog.analysis().seconds;
        dialog.trimBox()->setChecked(false);
        EXPECT_NEAR(dialog.analysis().seconds, 2.3, 0.05) << "the silence kept";
        EXPECT_GT(dialog.analysis().seconds, trimmed + 0.5);
        dialog.loudnessBox()->setChecked(false);
        EXPECT_EQ(dialog.analysis().gainDb, 0.0);
        dialog.fadeBox()->setChecked(false);
        dialog.accept();
    });
    ASSERT_TRUE(sounds.adder().add(&window, std::nullopt, voiceFile(inputs.path())));
    const std::string written = readFile(commentary / "unnamed_1.adx");
    sound::AdxHeader header;
    ASSERT_EQ(sound::readAdxHeader({reinterpret_cast<const std::uint8_t *>(written.data()), written.size()}, header),
              sound::HeaderCheck::Adx);
    // This measures the written file, not the preview. At the folder's 16000 Hz, 2.3 s is about
    // 36800 samples, and the tolerance is 800 either way.
    EXPECT_NEAR(double(header.samples) / header.sampleRate, 2.3, 0.05);
}

TEST_F(AddSoundTest, AFolderWithNoSoundAsksForTheFormat)
{
    const TempDir empty;
    sounds.folder().choose(text(empty.path()));
    settle(sounds.numbers());
    drive([](AddSoundDialog &dialog) {
        ASSERT_TRUE(dialog.rateBox());
        // The dialog is never shown, so isVisible() would be false for its controls. isVisibleTo()
        // asks whether the box would appear once the dialog did.
        EXPECT_TRUE(dialog.rateBox()->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.rateBox()->accessibleName().isEmpty());
        EXPECT_FALSE(dialog.channelsBox()->accessibleName().isEmpty());
        EXPECT_EQ(dialog.analysis().format, (sound::SoundFormat{22050, 1}));
        EXPECT_EQ(dialog.rateBox()->count(), int(std::size(sound::CommonCommentaryRates)));
        dialog.rateBox()->setCurrentIndex(dialog.rateBox()->findData(48000));
        // Setting the index from code does not emit activated(), which a user's choice does, so
        // the test emits it itself.
        emit dialog.rateBox()->activated(dialog.rateBox()->currentIndex());
        dialog.channelsBox()->setCurrentIndex(1);
        emit dialog.channelsBox()->activated(1);
        EXPECT_EQ(dialog.analysis().format, (sound::SoundFormat{48000, 2}));
        dialog.accept();
    });
    ASSERT_TRUE(sounds.adder().add(&window, std::nullopt, voiceFile(inputs.path())));
    const std::string written = readFile(empty / "unnamed_1.adx");
    sound::AdxHeader header;
    ASSERT_EQ(sound::readAdxHeader({reinterpret_cast<const std::uint8_t *>(written.data()), written.size()}, header),
              sound::HeaderCheck::Adx);
    EXPECT_EQ(header.sampleRate, 48000u);
    EXPECT_EQ(header.channels, 2);
}

TEST_F(AddSoundTest, AFileThatCannotBeAddedIsNamedAndNothingChanges)
{
    // Each input fails in a different way: text that is no sound, 61 s of tone against the limit
    // of a minute, and a well-formed WAV whose amplitude is zero.
    const struct
    {
        const char *name;
        std::string bytes;
        const char *says;
    } cases[] = {
        {"notes.wav", "These are no sound at all, only words.", "notes.wav cannot be added: it is not a WAV"},
        {"long.wav", wavBytes(sine(440.0, 0.3f, 61.0, 8000, 1)), "long.wav cannot be added: it lasts longer than a minute."},
        {"quiet.wav", wavBytes(sine(440.0, 0.0f, 1.0, 8000, 1)), "quiet.wav cannot be added: it holds no sound"},
    };
    // Should a dialog appear after all, it would be accepted at once, and `runs`, the folder or
    // the undo stack would show it.
    drive([](AddSoundDialog &dialog) { dialog.accept(); });
    const QStringList before = namesIn(commentary.path());
    for (const auto &bad : cases) {
        SCOPED_TRACE(bad.name);
        messages.shown.clear();
        writeFile(inputs / bad.name, bad.bytes);
        EXPECT_FALSE(sounds.adder().add(&window, SoundTarget{0, ValueSound::First}, text(inputs / bad.name)));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown[0].startsWith(QLatin1String(bad.says))) << messages.shown[0].toStdString();
    }
    EXPECT_EQ(runs, 0) << "no preview of what cannot be added";
    EXPECT_EQ(namesIn(commentary.path()), before);
    EXPECT_FALSE(document.undoStack().canUndo());
}

TEST_F(AddSoundTest, ANumberTakenWhileTheDialogShowsIsRefusedAndTheNextOneOffered)
{
    drive([this](AddSoundDialog &dialog) {
        // Another window has added a sound of the same number meanwhile.
        writeFile(commentary / "UNNAMED_1.ADX", readFile(testSoundFolder() / "unnamed_77.adx"));
        // The dialog offered 1 when it opened, so accepting has to look at the folder again. The
        // new file's name differs in case from unnamed_1.adx and still takes the same number.
        dialog.accept();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0], QStringLiteral("team.wav cannot be added: the folder already has UNNAMED_1.ADX."));
        EXPECT_NE(dialog.result(), QDialog::Accepted) << "the dialog stays";
        EXPECT_EQ(dialog.numberBox()->value(), 2);
        dialog.accept();
    });
    ASSERT_TRUE(sounds.adder().add(&window, SoundTarget{2, ValueSound::First}, voiceFile(inputs.path())));
    EXPECT_EQ(readFile(commentary / "UNNAMED_1.ADX"), readFile(testSoundFolder() / "unnamed_77.adx"));
    EXPECT_TRUE(std::filesystem::exists(commentary / "unnamed_2.adx"));
    EXPECT_EQ(document.table().Records()[2].FirstValue, 2);
}

TEST_F(AddSoundTest, AFolderGoneBeforeOkIsSaidAndNoFieldIsSet)
{
    // A folder for this test alone, as the steps delete it while the dialog is up.
    const TempDir gone;
    copyTestSounds(gone.path());
    sounds.folder().choose(text(gone.path()));
    settle(sounds.numbers());
    drive([&](AddSoundDialog &dialog) {
        std::filesystem::remove_all(gone.path());
        dialog.accept();
    });
    EXPECT_FALSE(sounds.adder().add(&window, SoundTarget{0, ValueSound::First}, voiceFile(inputs.path())));
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("team.wav cannot be added: the commentary folder")))
        << messages.shown[0].toStdString();
    EXPECT_EQ(document.table().Records()[0].FirstValue, 1421);
    EXPECT_FALSE(document.undoStack().canUndo());
}

TEST_F(AddSoundTest, WithoutTheSoundSupportItSaysSo)
{
    // The adder gets its backend through the player, so replacing the player's source is enough to
    // take the support away. The reason put into `error` comes back in the brackets of the
    // message.
    sounds.player().setBackendSource([](QString &error) -> SoundBackend * {
        error = QStringLiteral("no plugin");
        return nullptr;
    });
    EXPECT_FALSE(sounds.adder().add(&window, std::nullopt, voiceFile(inputs.path())));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0], QStringLiteral("Sounds cannot be added: the sound support is missing (no plugin)."));
}

} // namespace
