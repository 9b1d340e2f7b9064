#include "Button_XP.h"
#include "CursorQuery.h"
#include "ShellOpen.h"
#include "SoundPlayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace quillmoor;

namespace {

// Logs a sound at the moment it is asked for, so that it takes its place among the signals: a left
// click reads MouseDown, sound, Click, MouseUp.
class LoggingSound final : public SoundPlayer
{
public:
    explicit LoggingSound(QStringList &log) : m_log(log) {}
    void play(const QString &path) override { m_log.append(QStringLiteral("sound ") + path); }

private:
    QStringList &m_log;
};

// Reports success without opening anything. It keeps each address in call order, so a test can
// tell a missing call or a second one from a wrong address.
class RecordingShell final : public ShellOpen
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url.toString());
        return true;
    }
    QStringList opened;
};

// Names whatever widget the test last put in it, so that hovering does not depend on where the
// real pointer happens to be.
class FakeCursor final : public CursorQuery
{
public:
    QWidget *widgetUnderCursor() override { return under; }
    QWidget *under = nullptr;
};

// Both the log and the expected lists are built with this, so they compare as plain text. Whole
// coordinates print without decimals: button 1, shift 0 at 5, 5 gives "MouseDown 1 0 5 5".
QString Mouse(const char *event, qint16 button, qint16 shift, float x, float y)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QLatin1String(event))
        .arg(button)
        .arg(shift)
        .arg(double(x))
        .arg(double(y));
}

// Public, so that the gesture table's steps can drive it.
class ButtonInputTest : public ::testing::Test
{
public:
    // The window must be active before a test body runs, because a widget in an inactive window
    // does not report the keyboard focus that several tests assert.
    ButtonInputTest()
    {
        window.resize(200, 100);
        Fresh();
        window.show();
        window.activateWindow();
        // EXPECT, as a constructor cannot hold the return statement inside an ASSERT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A new button, so that no state is left from an earlier gesture.
    void Fresh(const PropertyBag &settings = PropertyBag{{QStringLiteral("caption"), QStringLiteral("&Go")},
                                                         {QStringLiteral("buttonstyle"), 3}})
    {
        // The new button is built before the assignment destroys the old one. The lambdas below
        // capture the fixture and not the button, so they hold no pointer to a button that is
        // gone.
        button = std::make_unique<Button_XP>(&window);
        button->setGeometry(10, 10, 60, 24);
        button->ReadProperties(settings);
        // Needed from the second call on: a child added to a window already on screen stays hidden
        // until it is shown itself.
        button->show();
        Button_XP *b = button.get();
        // These connections end with the button that sends the signals, so after a replacement
        // each signal is still logged once.
        QObject::connect(b, &Button_XP::Click, [this] { log.append(QStringLiteral("Click")); });
        QObject::connect(b, &Button_XP::MouseDown, [this](qint16 bt, qint16 s, float x, float y) {
            log.append(Mouse("MouseDown", bt, s, x, y));
        });
        QObject::connect(b, &Button_XP::MouseMove, [this](qint16 bt, qint16 s, float x, float y) {
            log.append(Mouse("MouseMove", bt, s, x, y));
        });
        QObject::connect(b, &Button_XP::MouseUp, [this](qint16 bt, qint16 s, float x, float y) {
            log.append(Mouse("MouseUp", bt, s, x, y));
        });
        QObject::connect(b, &Button_XP::MouseIn,
                         [this](qint16 s) { log.append(QStringLiteral("MouseIn %1").arg(s)); });
        QObject::connect(b, &Button_XP::MouseOut,
                         [this](qint16 s) { log.append(QStringLiteral("MouseOut %1").arg(s)); });
        QObject::connect(b, &Button_XP::KeyDown, [this](qint16 k, qint16 s) {
            log.append(QStringLiteral("KeyDown %1 %2").arg(k).arg(s));
        });
        QObject::connect(b, &Button_XP::KeyPress,
                         [this](qint16 k) { log.append(QStringLiteral("KeyPress %1").arg(k)); });
        QObject::connect(b, &Button_XP::KeyUp, [this](qint16 k, qint16 s) {
            log.append(QStringLiteral("KeyUp %1 %2").arg(k).arg(s));
        });
        // The fake must name the new button, as the address of the previous one is no longer
        // valid. The log is cleared last, so that nothing from the set-up counts as part of a
        // gesture.
        cursor.under = b;
        log.clear();
    }

    // A move with no button held; Qt's test helper would move the real cursor.
    void Hover(QPoint at)
    {
        // Both positions describe the same point. The fake cursor is left as it is, so a test that
        // brings the pointer back after Leave() has to set it to the button first.
        QMouseEvent event(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(button.get(), &event);
    }

    // Delivers straight to the button whether or not it has the focus, and with no modifiers, so
    // the shift value logged is 0.
    void Key(QEvent::Type type, Qt::Key key, const QString &text, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(button.get(), &event);
    }

    // The pointer leaves; the hover timer notices at its next tick. A few
    // more ticks follow, so that a timer left running would show.
    bool Leave()
    {
        // Polls for up to two seconds and returns false if no MouseOut came, so callers must check
        // the result. It searches the whole log: a MouseOut left from an earlier departure would
        // end the wait at once, so the log is cleared before a second Leave().
        cursor.under = &window;
        for (int waited = 0; waited < 2000; waited += 5) {
            if (log.contains(QStringLiteral("MouseOut 0")) || log.contains(QStringLiteral("MouseOut 1"))) {
                QTest::qWait(LaterTicksMs);
                return true;
            }
            QTest::qWait(5);
        }
        return false;
    }

    // Derived from the button's own interval, so that the wait still covers three ticks if the
    // interval changes.
    static constexpr int LaterTicksMs = 3 * Button_XP::OverTimerIntervalMs;

    // The default setting is stored with backslashes, but the player receives the path with
    // forward slashes.
    const QString clickSound = QStringLiteral("sound ./resources/click.wav");
    QStringList log;
    LoggingSound sound{log};
    SoundSeam::Guard soundGuard{&sound};
    RecordingShell shell;
    ShellOpenSeam::Guard shellGuard{&shell};
    FakeCursor cursor;
    CursorSeam::Guard cursorGuard{&cursor};
    QWidget window;
    // Also a child of the window, but declared after it and so deleted before it. A deleted child
    // leaves its parent's list, so the window does not delete it again.
    std::unique_ptr<Button_XP> button;
};

// One row of the table: the steps, and the exact log they must leave. A surplus signal fails the
// row just as a missing one does.
struct Gesture
{
    const char *name;
    std::function<void(ButtonInputTest &)> perform;
    QStringList expected;
};

} // namespace

class GestureTable : public ButtonInputTest
{
protected:
    // Starts from a new button, because a held key, a hover or the shift state of the last press
    // would carry over into the next row. A failed row prints its log one entry to a line, and the
    // rows after it still run.
    void Run(const Gesture &g)
    {
        Fresh();
        g.perform(*this);
        EXPECT_EQ(log, g.expected) << g.name << ":\n  " << log.join(QStringLiteral("\n  ")).toStdString();
    }
};

TEST_F(GestureTable, EachGestureRaisesItsEventsInOrder)
{
    const QPoint in(5, 5);
    const QString sound = clickSound;
    const Gesture gestures[] = {
        {"pointer moves onto the button", [in](ButtonInputTest &t) { t.Hover(in); },
         {QStringLiteral("MouseIn 0"), Mouse("MouseMove", 0, 0, 5, 5)}},
        {"left click inside",
         [in](ButtonInputTest &t) { QTest::mouseClick(t.button.get(), Qt::LeftButton, {}, in); },
         {Mouse("MouseDown", 1, 0, 5, 5), sound, QStringLiteral("Click"), Mouse("MouseUp", 1, 0, 5, 5)}},
        {"left press, drag off, release",
         [in](ButtonInputTest &t) {
             t.Hover(in);
             QTest::mousePress(t.button.get(), Qt::LeftButton, {}, in);
             // The button is 60 wide, so x = 100 lies outside it. The move is still reported with
             // button 1, since the press has not ended.
             QTest::mouseMove(t.button.get(), QPoint(100, 5));
             // The timer reports the departure even during a drag. The move and the release after
             // it are still signalled at x = 120, but with no sound and no Click.
             EXPECT_TRUE(t.Leave());
             QTest::mouseMove(t.button.get(), QPoint(120, 5));
             QTest::mouseRelease(t.button.get(), Qt::LeftButton, {}, QPoint(120, 5));
         },
         {QStringLiteral("MouseIn 0"), Mouse("MouseMove", 0, 0, 5, 5), Mouse("MouseDown", 1, 0, 5, 5),
          Mouse("MouseMove", 1, 0, 100, 5), QStringLiteral("MouseOut 0"),
          Mouse("MouseMove", 1, 0, 120, 5), Mouse("MouseUp", 1, 0, 120, 5)}},
        {"right click",
         [in](ButtonInputTest &t) { QTest::mouseClick(t.button.get(), Qt::RightButton, {}, in); },
         {Mouse("MouseDown", 2, 0, 5, 5), Mouse("MouseUp", 2, 0, 5, 5)}},
        {"double click",
         [in](ButtonInputTest &t) {
             QTest::mouseClick(t.button.get(), Qt::LeftButton, {}, in);
             QTest::mouseDClick(t.button.get(), Qt::LeftButton, {}, QPoint(7, 7));
             // Gives the second MouseUp, which carries the release's own place, 7, 7, though the
             // MouseDown before it was logged at 5, 5.
             QTest::mouseRelease(t.button.get(), Qt::LeftButton, {}, QPoint(7, 7));
         },
         // The second press repeats the first one's place.
         {Mouse("MouseDown", 1, 0, 5, 5), sound, QStringLiteral("Click"), Mouse("MouseUp", 1, 0, 5, 5),
          Mouse("MouseDown", 1, 0, 5, 5), sound, QStringLiteral("Click"), Mouse("MouseUp", 1, 0, 7, 7)}},
        {"space bar, held for one repeat",
         [](ButtonInputTest &t) {
             t.Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
             // A held key repeats as a release and a press, both flagged. The flagged release logs
             // nothing, while the flagged press logs KeyDown and KeyPress again. The final,
             // unflagged release brings the sound, the Click, a MouseUp at 0, 0 and the KeyUp.
             t.Key(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "), true);
             t.Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), true);
             t.Key(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "));
         },
         {QStringLiteral("KeyDown 32 0"), QStringLiteral("KeyPress 32"), QStringLiteral("KeyDown 32 0"),
          QStringLiteral("KeyPress 32"), sound, QStringLiteral("Click"), Mouse("MouseUp", 1, 0, 0, 0),
          QStringLiteral("KeyUp 32 0")}},
        {"access key",
         [](ButtonInputTest &t) { QTest::keyClick(&t.window, Qt::Key_G, Qt::AltModifier); },
         {QStringLiteral("Click")}},
        {"access key after a new caption",
         [](ButtonInputTest &t) {
             t.button->Caption(QStringLiteral("&Stop"));
             QTest::keyClick(&t.window, Qt::Key_G, Qt::AltModifier);
             // Marks the point between the two key strokes: if Alt+G still worked, its Click would
             // stand before this entry. An access key logs Click alone, with no sound and no key
             // signals.
             t.log.append(QStringLiteral("Alt+S"));
             QTest::keyClick(&t.window, Qt::Key_S, Qt::AltModifier);
         },
         {QStringLiteral("Alt+S"), QStringLiteral("Click")}},
        {"pointer leaves",
         [in](ButtonInputTest &t) {
             t.Hover(in);
             EXPECT_TRUE(t.Leave());
         },
         {QStringLiteral("MouseIn 0"), Mouse("MouseMove", 0, 0, 5, 5), QStringLiteral("MouseOut 0")}},
    };
    for (const Gesture &g : gestures)
        Run(g);
}

TEST_F(ButtonInputTest, HeldButtonLooksReleasedAwayAndPressedAgainOnItsReturn)
{
    // Focused first, as the press would focus it anyway.
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    // Taken with the focus set, so that the comparison after the pointer has left is not upset by
    // a focus rectangle.
    const QImage normal = button->Image();
    Hover({5, 5});
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    const QImage pressed = button->Image();
    ASSERT_NE(pressed, normal);

    QTest::mouseMove(button.get(), QPoint(100, 5));
    ASSERT_TRUE(Leave());
    // The left button is still down here; the departure alone brings back the normal face.
    EXPECT_EQ(button->Image(), normal);

    // Set before the move, or the next timer tick would find the pointer away again. With the log
    // cleared, entry 0 is the first signal of the return.
    cursor.under = button.get();
    log.clear();
    QTest::mouseMove(button.get(), QPoint(6, 6));
    EXPECT_EQ(log.value(0), QStringLiteral("MouseIn 0"));
    EXPECT_EQ(button->Image(), pressed);
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(log.contains(QStringLiteral("Click")));
}

TEST_F(ButtonInputTest, SpaceAfterAnotherHeldKeyDoesNotPressButStillClicks)
{
    // A is not released, so it still counts as held when the space bar goes down.
    Key(QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"));
    const QImage before = button->Image();
    Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(button->Image(), before);
    Key(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "));
    // KeyDown carries the key and KeyPress the character: the A key is 65, the letter a is 97.
    EXPECT_EQ(log, QStringList({QStringLiteral("KeyDown 65 0"), QStringLiteral("KeyPress 97"),
                                QStringLiteral("KeyDown 32 0"), QStringLiteral("KeyPress 32"),
                                clickSound, QStringLiteral("Click"), Mouse("MouseUp", 1, 0, 0, 0),
                                QStringLiteral("KeyUp 32 0")}));

    // Any release ends the hold, so the space bar presses and clicks again.
    log.clear();
    Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_NE(button->Image(), before);
    Key(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(button->Image(), before);
    EXPECT_TRUE(log.contains(QStringLiteral("Click")));
}

TEST_F(ButtonInputTest, LosingTheFocusLetsGoOfTheSpaceBar)
{
    // The face is compared again after the focus is lost, so the reference image has to be taken
    // without the focus too.
    button->clearFocus();
    // The pointer rests on the button, so its released face is the hover face.
    Hover({5, 5});
    const QImage released = button->Image();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    ASSERT_NE(button->Image(), released);

    button->clearFocus();
    EXPECT_EQ(button->Image(), released);
    // Sent to the window, as the button no longer has the focus when the key comes up. The press
    // begun on the button must not end in a Click.
    QTest::keyRelease(&window, Qt::Key_Space);
    EXPECT_FALSE(log.contains(QStringLiteral("Click")));
}

TEST_F(ButtonInputTest, LosingTheFocusMidSpaceClearsItsHoverAndHeldKey)
{
    button->clearFocus();
    const QImage unfocused = button->Image();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    const QImage pressed = button->Image();
    ASSERT_NE(pressed, unfocused);

    button->clearFocus();
    EXPECT_EQ(button->Image(), unfocused);
    // The space bar's hover was never the pointer's: no MouseOut for it.
    EXPECT_FALSE(log.contains(QStringLiteral("MouseOut 0")));

    // The pointer's passes are noticed again, and so is the next space press.
    log.clear();
    Hover({5, 5});
    ASSERT_TRUE(Leave());
    EXPECT_EQ(log, QStringList({QStringLiteral("MouseIn 0"), Mouse("MouseMove", 0, 0, 5, 5),
                                QStringLiteral("MouseOut 0")}));
    button->setFocus();
    Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    // Were the first space press still counted as held, this one would leave the face unpressed,
    // as the space bar does after a held A.
    EXPECT_EQ(button->Image(), pressed);
}

TEST_F(ButtonInputTest, KeyEventsCarryVirtualKeyCodesAndWindows1250Characters)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Built by hand because Key() sends no modifiers. The keypad's digits start at 96, so 7
        // gives 96 + 7 = 103 as the key, while the character is 55, the code of the digit itself.
        QKeyEvent keypadSeven(type, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"));
        QApplication::sendEvent(button.get(), &keypadSeven);
    }
    // z with dot above, as a Polish keyboard types it.
    Key(QEvent::KeyPress, Qt::Key_Z, QString(u'\u017C'));
    // The accented letter comes from the Z key, 90, and its byte in Windows-1250 is 0xBF, or 191.
    // It has no KeyUp, since only its press is sent.
    EXPECT_EQ(log, QStringList({QStringLiteral("KeyDown 103 0"), QStringLiteral("KeyPress 55"),
                                QStringLiteral("KeyUp 103 0"), QStringLiteral("KeyDown 90 0"),
                                QStringLiteral("KeyPress 191")}));
}

TEST_F(ButtonInputTest, MouseOutCarriesTheShiftStateOfTheLastPress)
{
    QTest::mouseClick(button.get(), Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
    // This move carries no modifier, so the 1 in MouseOut can only be left from the click with
    // Shift.
    Hover({5, 5});
    log.clear();
    ASSERT_TRUE(Leave());
    EXPECT_EQ(log, QStringList{QStringLiteral("MouseOut 1")});
}

TEST_F(ButtonInputTest, RightButtonNeverPressesTheButton)
{
    const QImage before = button->Image();
    QTest::mousePress(button.get(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(button->Image(), before);
    QTest::mouseRelease(button.get(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(log.contains(QStringLiteral("Click")));
}

TEST_F(ButtonInputTest, DisabledButtonIgnoresPointerAndAccessKey)
{
    button->Enabled(false);
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    // The log is checked as a whole, so even a MouseDown or a signal from the disabling itself
    // would fail.
    EXPECT_TRUE(log.isEmpty()) << log.join(u',').toStdString();
}

TEST_F(ButtonInputTest, HoverPictureShowsOnlyWhileThePointerIsOver)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    button->Picture(ButtonPicture::Bitmap(red));
    button->PictureHover(ButtonPicture::Bitmap(blue));
    Hover({5, 5});
    // Picture() gives the picture in use, so it returns the hover picture here although the red
    // one was set through it.
    EXPECT_EQ(button->Picture(), ButtonPicture::Bitmap(blue));
    ASSERT_TRUE(Leave());
    EXPECT_EQ(button->Picture(), ButtonPicture::Bitmap(red));
}

TEST_F(ButtonInputTest, ClickFollowsTheLink)
{
    struct Case
    {
        const char *url;
        const char *opened;
    };
    const Case cases[] = {
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"www.example.com", "http://www.example.com"},
        {"https://example.com/page", "https://example.com/page"},
    };
    for (const Case &c : cases) {
        shell.opened.clear();
        button->URL(QString::fromUtf8(c.url));
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(shell.opened, QStringList{QString::fromUtf8(c.opened)}) << c.url;
    }
    shell.opened.clear();
    // With no link set, GoToURL() returns false, and a click does not reach the shell.
    button->URL(QString());
    EXPECT_FALSE(button->GoToURL());
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(shell.opened.isEmpty());
}
