/*
 * Checks playing, adding and renumbering from the two sound value boxes, through their context
 * menus, their shortcuts and direct calls. A play goes from the controls through the player to a
 * recording backend, and its outcome comes back as a `playing` or `problem` signal, often on a
 * later turn of the event loop, so tests wait before they look. The fixture's tests share one
 * folder of good sounds and a pair of boxes. The bad-input test builds new objects for each case,
 * since each case spoils its folder.
 */
#include "CommentaryControls.h"

#include "../../sound/AdxBytes.h"
#include "CommentaryFolder.h"
#include "CommentaryFolderSettings.h"
#include "CommentaryPlayer.h"
#include "MenuAccelerators.h"
#include "SoundNumbers.h"
#include "SoundTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSet>

#include <algorithm>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// A window with the two sound value boxes, their controls and a relink
// file open whose folder is the committed test sounds.
class CommentaryControlsTest : public ::testing::Test
{
protected:
    CommentaryControlsTest()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        controls.attach(first, ValueSound::First);
        controls.attach(second, ValueSound::SecondName);
        // An action's shortcut works only once the action has been added to a widget, here the
        // window.
        window.addAction(controls.playAction(ValueSound::First));
        window.addAction(controls.playAction(ValueSound::SecondName));
        folder.setRelinkFile(QStringLiteral("/tables/english.bin"));
        folder.choose(testSoundFolderText());
    }

    QString lastProblem() const { return problems.isEmpty() ? QString() : problems.last().at(0).toString(); }
    // Waits for the play under way to be heard or to fail.
    void settle()
    {
        // Skips the wait when an outcome is already recorded. Otherwise only a start ends it
        // early; a problem does not, so tests that expect a late one wait on `problems`
        // themselves. The spies are not cleared, so another settle() after a recorded play returns
        // without waiting.
        if (playing.isEmpty() && problems.isEmpty())
            QSignalSpy(&player, &CommentaryPlayer::started).wait(ResultWait);
        QCoreApplication::processEvents();
    }

    // What an object here refers to is declared before it, so the order of these members has to
    // stay.
    SettingsFile settingsFile;
    std::unique_ptr<QSettings> store = settingsFile.open();
    CommentaryFolderSettings settings{*store};
    CommentaryFolder folder{settings};
    RecordingBackend backend;
    CommentaryPlayer player{[this](QString &) -> SoundBackend * { return &backend; }};
    CommentaryControls controls{folder, player};
    QWidget window;
    // The window owns both boxes. It is declared after the controls, so the boxes are destroyed
    // while the controls still exist.
    QLineEdit *first = new QLineEdit(QStringLiteral("1421"), &window);
    QLineEdit *second = new QLineEdit(QStringLiteral("77"), &window);
    QSignalSpy playing{&controls, &CommentaryControls::playing};
    QSignalSpy problems{&controls, &CommentaryControls::problem};
};

// Looks the entry up by its object name, as its text changes with the value in the box. Gives null
// when the menu has no such entry.
QAction *playEntry(QMenu &menu)
{
    return menu.findChild<QAction *>(QStringLiteral("playValue"));
}

TEST_F(CommentaryControlsTest, TheContextMenuKeepsTheBoxsEntriesAndPlaysItsValue)
{
    const std::unique_ptr<QMenu> standard(first->createStandardContextMenu());
    const std::unique_ptr<QMenu> menu(controls.contextMenuFor(first));
    ASSERT_TRUE(menu);
    const QList<QAction *> entries = menu->actions();
    ASSERT_EQ(entries.size(), standard->actions().size() + 3)
        << "a separator, Play and Add Sound…, after the box's own";
    QSet<QChar> keys;
    // Texts are compared without their accelerators, so the wording and order must match the
    // standard menu but the keys may differ. Separators have no key and stay out of the set.
    for (qsizetype i = 0; i < standard->actions().size(); ++i) {
        EXPECT_EQ(MenuAccelerators::plain(entries.at(i)->text()), MenuAccelerators::plain(standard->actions().at(i)->text()));
        if (!entries.at(i)->isSeparator())
            keys.insert(MenuAccelerators::of(entries.at(i)->text()));
    }
    QAction *play = playEntry(*menu);
    ASSERT_EQ(play, entries.at(entries.size() - 2));
    EXPECT_EQ(entries.last()->objectName(), QStringLiteral("addSound"));
    EXPECT_EQ(MenuAccelerators::plain(play->text()), QStringLiteral("Play unnamed_1421.adx"));
    // Each entry is reached by a key of its own, Play and Add Sound… too.
    keys.insert(MenuAccelerators::of(play->text()));
    keys.insert(MenuAccelerators::of(entries.last()->text()));
    EXPECT_FALSE(keys.contains(QChar()));
    // A set keeps equal keys once, so its size matches the number of entries only when no two of
    // them share a key.
    EXPECT_EQ(keys.size(), std::count_if(entries.cbegin(), entries.cend(), [](const QAction *entry) { return !entry->isSeparator(); }));

    play->trigger();
    settle();
    ASSERT_EQ(backend.asked.size(), 1u);
    EXPECT_EQ(backend.asked[0], std::make_pair(testSoundFolderText(), 1421));
    ASSERT_EQ(playing.size(), 1) << lastProblem().toStdString();
    EXPECT_EQ(playing.at(0).at(0).toString(), QStringLiteral("unnamed_1421.adx"));
    EXPECT_FALSE(backend.sink.played.empty()) << "the decoded sound reached the audio output";
    EXPECT_EQ(first->text(), QStringLiteral("1421")) << "playing never edits";
    EXPECT_FALSE(first->isUndoAvailable());
}

TEST_F(CommentaryControlsTest, AValueThatNamesNoFileOffersNoPlay)
{
    // Nothing, a sign alone, a negative number, one more than the largest signed 16-bit value
    // (32767), a leading space and an exponent: only a plain number in range can be played.
    for (const QString &value : {QString(), QStringLiteral("-"), QStringLiteral("-5"), QStringLiteral("32768"),
                                 QStringLiteral(" 7"), QStringLiteral("1e3")}) {
        SCOPED_TRACE(value.toStdString());
        first->setText(value);
        const std::unique_ptr<QMenu> menu(controls.contextMenuFor(first));
        ASSERT_TRUE(menu);
        QAction *play = playEntry(*menu);
        ASSERT_TRUE(play);
        EXPECT_FALSE(play->isEnabled());
        EXPECT_EQ(MenuAccelerators::plain(play->text()), QStringLiteral("Play (no sound number)"));
    }
    // The same values through F5 say why nothing plays.
    const struct
    {
        QString value;
        QString message;
    } said[] = {
        {QString(), QStringLiteral("There is no sound number to play.")},
        {QStringLiteral("-"), QStringLiteral("There is no sound number to play.")},
        {QStringLiteral("-5"), QStringLiteral("The value -5 names no sound file.")},
    };
    // An empty box and a lone minus sign hold no number at all, while -5 is a number that no file
    // can have, hence the two messages.
    for (const auto &c : said) {
        first->setText(c.value);
        controls.playValue(ValueSound::First);
        EXPECT_EQ(lastProblem(), c.message);
    }
    EXPECT_TRUE(backend.asked.empty());
}

TEST_F(CommentaryControlsTest, TheContextMenuOffersTheNextFreeNumberAsIfTyped)
{
    const std::unique_ptr<QMenu> before(controls.contextMenuFor(first));
    EXPECT_FALSE(before->findChild<QAction *>(QStringLiteral("useNextFree"))) << "no numbers known yet";

    SoundNumbers numbers;
    numbers.setUses({{1421, 0, 21}, {77, 0, 21}});
    QSignalSpy listed(&numbers, &SoundNumbers::changed);
    numbers.setFolder(testSoundFolderText());
    while (numbers.isListing() && listed.wait(ResultWait)) {}
    controls.setNumbers(&numbers);
    // textEdited comes with a user's typing and not with setText(), so it shows that the number
    // was put in as an edit.
    QSignalSpy edited(first, &QLineEdit::textEdited);

    const std::unique_ptr<QMenu> menu(controls.contextMenuFor(first));
    QAction *use = menu->findChild<QAction *>(QStringLiteral("useNextFree"));
    ASSERT_TRUE(use);
    // 512 has a file in the folder and is not among the uses above, so it is the one offered. A
    // lower number without a file, such as 1, is not.
    EXPECT_EQ(MenuAccelerators::plain(use->text()), QStringLiteral("Use Next Free Number (512)"));
    use->trigger();
    EXPECT_EQ(first->text(), QStringLiteral("512"));
    EXPECT_FALSE(edited.isEmpty()) << "as the user's own edit";
    EXPECT_TRUE(backend.asked.empty()) << "nothing plays";

    first->setEnabled(false);
    const std::unique_ptr<QMenu> disabled(controls.contextMenuFor(first));
    EXPECT_FALSE(disabled->findChild<QAction *>(QStringLiteral("useNextFree"))->isEnabled());
}

TEST_F(CommentaryControlsTest, AddSoundAsksForTheBoxsOwnValue)
{
    QSignalSpy requested(&controls, &CommentaryControls::addSoundRequested);
    for (const auto &[box, which] : {std::pair{first, ValueSound::First}, std::pair{second, ValueSound::SecondName}}) {
        const std::unique_ptr<QMenu> menu(controls.contextMenuFor(box));
        QAction *add = menu->findChild<QAction *>(QStringLiteral("addSound"));
        ASSERT_TRUE(add);
        EXPECT_EQ(MenuAccelerators::plain(add->text()), QStringLiteral("Add Sound…"));
        add->trigger();
        ASSERT_FALSE(requested.isEmpty());
        // takeLast() removes the request, so the next round's check cannot be met by this one's.
        EXPECT_EQ(requested.takeLast().at(0).value<ValueSound>(), which);
    }
    second->setReadOnly(true);
    const std::unique_ptr<QMenu> readOnly(controls.contextMenuFor(second));
    EXPECT_FALSE(readOnly->findChild<QAction *>(QStringLiteral("addSound"))->isEnabled()) << "no record on show";
    // A box that was never attached still gets a menu, but there is no value to set the sound for,
    // so the entry is left out rather than disabled.
    QLineEdit other;
    const std::unique_ptr<QMenu> unattached(controls.contextMenuFor(&other));
    EXPECT_FALSE(unattached->findChild<QAction *>(QStringLiteral("addSound"))) << "no field to set";
}

TEST_F(CommentaryControlsTest, TheRealContextMenuShowsTheEntry)
{
    window.show();
    QString seen;
    // `seen` is read right after sendEvent(), so the timer has to fire while the event is being
    // handled, from the menu's own event loop. With no menu open, `seen` stays empty and the check
    // fails.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            seen = menu->findChild<QAction *>(QStringLiteral("playValue"))->text();
            // Closing the menu ends its loop and lets sendEvent() return.
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), first->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(first, &event);
    EXPECT_EQ(seen, QStringLiteral("P&lay unnamed_1421.adx")); // P is Paste's
}

TEST_F(CommentaryControlsTest, F5AndF6PlayTheValuesOnShow)
{
    window.show();
    // Shortcuts work in the active window, so the keys are sent only once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    EXPECT_EQ(controls.playAction(ValueSound::First)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(controls.playAction(ValueSound::SecondName)->shortcut(), QKeySequence(Qt::Key_F6));

    // There is no wait between the keys, so the second play is asked for before the first is
    // heard. F6 goes first, so the order in `asked` tells the keys apart: 77 from the second box,
    // then 1421 from the first.
    QTest::keyClick(first, Qt::Key_F6);
    QTest::keyClick(first, Qt::Key_F5);
    settle();
    ASSERT_EQ(backend.asked.size(), 2u);
    EXPECT_EQ(backend.asked[0].second, 77);
    EXPECT_EQ(backend.asked[1].second, 1421);
    ASSERT_EQ(playing.size(), 1) << "the second play stopped the first before it was heard";
    EXPECT_EQ(playing.at(0).at(0).toString(), QStringLiteral("unnamed_1421.adx"));

    // No record on show: the boxes are disabled and there is nothing to hear.
    first->setEnabled(false);
    // A disabled box is passed over in silence, unlike an empty one, which brings a message that
    // there is no number.
    controls.playValue(ValueSound::First);
    EXPECT_EQ(backend.asked.size(), 2u);
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(CommentaryControlsTest, WithoutAFolderNothingIsOffered)
{
    // A sound is played first, so that there is something to stop when the folder goes.
    controls.play(1421);
    settle();
    ASSERT_EQ(backend.asked.size(), 1u);
    folder.setRelinkFile(QStringLiteral("/tables/german.bin"));
    EXPECT_FALSE(controls.contextMenuFor(first)) << "the box's standard menu alone";
    EXPECT_FALSE(controls.playAction(ValueSound::First)->isEnabled());
    EXPECT_FALSE(controls.playAction(ValueSound::SecondName)->isEnabled());
    EXPECT_GT(backend.stops, 0) << "the sound of the folder left behind is silenced";
    controls.playValue(ValueSound::First);
    // play() takes a number directly and needs no box, yet it too does nothing without a folder.
    // The count stays at the one request made above.
    controls.play(1421);
    EXPECT_EQ(backend.asked.size(), 1u);
    EXPECT_TRUE(problems.isEmpty());

    folder.setRelinkFile(QStringLiteral("/tables/english.bin"));
    EXPECT_TRUE(controls.playAction(ValueSound::First)->isEnabled()) << "its folder comes back with the file";
}

TEST_F(CommentaryControlsTest, AMissingFileIsSaid)
{
    first->setText(QStringLiteral("4242"));
    controls.playValue(ValueSound::First);
    // The report comes after playValue() has returned, so the test waits for the signal itself.
    ASSERT_TRUE(problems.wait(ResultWait));
    EXPECT_EQ(lastProblem(), QStringLiteral("There is no sound file unnamed_4242.adx in the commentary folder."));
    EXPECT_TRUE(playing.isEmpty());
}

// Each bad input reaches the window as its message, and the window goes on.
TEST(CommentaryControlsBadInput, EachIsSaidAndNothingPlays)
{
    // The truncated case keeps the first third of this file. The damaged one keeps its first 8
    // bytes and follows them with 40 bytes of 0xFF.
    const std::string good = testSoundBytes("unnamed_77.adx");
    const struct
    {
        const char *what;
        std::function<void(const TempDir &)> make; // in dir/"sounds", unnamed_5.adx
        const char *start;
    } cases[] = {
        {"0 bytes", [](const TempDir &d) { writeFile(d / "sounds/unnamed_5.adx", ""); }, "The sound file is empty: "},
        {"not ADX", [](const TempDir &d) { writeFile(d / "sounds/unnamed_5.adx", "RIFF....WAVEfmt "); },
         "The sound file is not ADX sound: "},
        {"truncated", [&](const TempDir &d) { writeFile(d / "sounds/unnamed_5.adx", good.substr(0, good.size() / 3)); },
         "The sound file is cut short and cannot be played: "},
        {"damaged",
         [&](const TempDir &d) { writeFile(d / "sounds/unnamed_5.adx", good.substr(0, 8) + std::string(40, '\xFF')); },
         "The sound file is damaged and cannot be played: "},
        {"hundreds of megabytes",
         [](const TempDir &d) {
             const std::filesystem::path file = d / "sounds/unnamed_5.adx";
             // resize_file() needs a file that exists. 300u << 20 is 314572800 bytes, or 300 MiB.
             writeFile(file, "");
             std::filesystem::resize_file(file, 300u << 20); // sparse: nothing is written
         },
         "The sound file is too large to be a commentary sound: "},
        {"a folder that vanished", [](const TempDir &d) { std::filesystem::remove_all(d / "sounds"); },
         "The commentary folder is not there any more: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        // The sounds lie one level down, so that the last case can remove their folder and leave
        // the temporary one.
        std::filesystem::create_directory(dir / "sounds");
        SettingsFile settingsFile;
        const auto store = settingsFile.open();
        CommentaryFolderSettings settings(*store);
        CommentaryFolder folder(settings);
        folder.setRelinkFile(QStringLiteral("/tables/english.bin"));
        folder.choose(text(dir / "sounds"));
        RecordingBackend backend;
        CommentaryPlayer player([&](QString &) -> SoundBackend * { return &backend; });
        CommentaryControls controls(folder, player);
        QSignalSpy problems(&controls, &CommentaryControls::problem);
        // The folder is spoiled only after it has been chosen: the last case needs one that was
        // there then and is gone when the play is asked for.
        c.make(dir);

        controls.play(5);
        ASSERT_TRUE(problems.wait(ResultWait));
        const QString message = problems.at(0).at(0).toString();
        EXPECT_TRUE(message.startsWith(QLatin1String(c.start))) << message.toStdString();
        EXPECT_EQ(backend.sink.starts, 0);
    }
}

} // namespace
