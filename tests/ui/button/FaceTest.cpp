// Expected colours are worked out by hand from the face's rules for a back
// colour of RGB(100, 100, 96): the face colour s is RGB(148, 148, 120), and
// row i of the gradient is s shifted by -(25 / 20 * i) rounded, halves to even.
#include "Button_XP.h"
#include "CursorQuery.h"
#include "RoundRegion.h"
#include "TestPalette.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

struct ExpectedPixel
{
    int x;
    int y;
    RgbColor rgb;
};

// Takes the place of the real pointer lookup, so the tests decide which widget counts as being
// under the cursor. It reports none until under is set.
class FixedCursor final : public CursorQuery
{
public:
    QWidget *widgetUnderCursor() override { return under; }
    QWidget *under = nullptr;
};

// Drives a button through its loaded properties and hand-made events, then reads the rendered
// image pixel by pixel. A test calls Load or LoadXP first, then Hover, Press or Focus to change
// the state, and compares colours after each step. sendEvent delivers the event before it returns,
// so no event loop has to run in between.
class ButtonFaceTest : public ::testing::Test
{
protected:
    static constexpr int W = 40;
    static constexpr int H = 20;

    // The button has no name, so its caption stays empty.
    void Load(const PropertyBag &bag)
    {
        button.resize(W, H);
        button.ReadProperties(bag);
        // This only sets what a later lookup will answer; the face stays normal until Hover sends
        // a mouse move.
        cursor.under = &button;
    }

    // The face colour follows from this back colour by a shift of 48: 100 + 48 = 148 for red and
    // green, and 96 + 96 * 48 / 192 = 120 for blue.
    void LoadXP() { Load({{QStringLiteral("buttonstyle"), 3}, {QStringLiteral("backcolor"), Rgb(100, 100, 96)}}); }

    // The point (5, 5) lies inside the 40 x 20 button. button_ is the button that caused the event
    // and held is the set that is down, so a move passes none for both and a press names the left
    // one twice.
    void Send(QEvent::Type type, Qt::MouseButton button_, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), button_, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
    void Hover() { Send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }
    void Press() { Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); }
    // The host window is not shown, so the event is sent directly. This does not make the button
    // Qt's focus widget, and hasFocus() does not become true through it.
    void Focus()
    {
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(&button, &event);
    }

    RgbColor At(int x, int y) const { return FromQColor(button.Image().pixelColor(x, y)); }

    void ExpectPixels(const std::vector<ExpectedPixel> &pixels) const
    {
        for (const ExpectedPixel &p : pixels)
            EXPECT_EQ(ToQColor(At(p.x, p.y)), ToQColor(p.rgb)) << "at " << p.x << ", " << p.y;
    }

    // The order of these members matters because they are destroyed in reverse. The guard is given
    // the address of cursor, so cursor must be declared before it and outlive it.
    FixedCursor cursor;
    CursorSeam::Guard cursorGuard{&cursor};
    QWidget host;
    // Declared after its parent, so it is destroyed first and removes itself from host. The other
    // way round, host would delete a child that is a member and not a heap object.
    Button_XP button{&host};
};

} // namespace

TEST(RoundRegion, FortyByTwentyLosesExactlyTheTwelveCornerPixels)
{
    const QRegion region = RoundRegion(40, 20);
    const std::array<QPoint, 12> gone{{
        {0, 0}, {1, 0}, {0, 1},
        {38, 0}, {39, 0}, {39, 1},
        {0, 19}, {1, 19}, {0, 18},
        {38, 19}, {39, 19}, {39, 18},
    }};
    // Counting the whole area completes the list of corner pixels: 788 pixels inside, with the
    // twelve listed ones outside, means that no other pixel is missing.
    int inside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            inside += region.contains(QPoint(x, y)) ? 1 : 0;
    EXPECT_EQ(inside, 40 * 20 - 12);
    for (const QPoint &p : gone)
        EXPECT_FALSE(region.contains(p)) << p.x() << ", " << p.y();
    EXPECT_FALSE(region.contains(QPoint(40, 5)));
}

// The mask is what clips the widget, so it must be cleared when the style changes; otherwise the
// new face would keep the rounded corners.
TEST_F(ButtonFaceTest, XPStyleClipsItsWindowAndOtherStylesGiveTheOutlineBack)
{
    LoadXP();
    EXPECT_EQ(button.mask(), RoundRegion(W, H));
    button.ButtonStyle(0);
    EXPECT_TRUE(button.mask().isEmpty());
}

// Load is not used because it would resize the button to W x H. The width grows to 10, the height
// stays, and the image must follow the corrected size.
TEST_F(ButtonFaceTest, TooSmallButtonIsWidenedToTenPixels)
{
    button.resize(8, 30);
    button.ReadProperties(PropertyBag{});
    EXPECT_EQ(button.width(), 10);
    EXPECT_EQ(button.height(), 30);
    EXPECT_EQ(button.Image().size(), QSize(10, 30));
}

// Row 10 shifts by 12.5, which rounds to 12, and row 14 by 17.5, which rounds to 18, so both
// directions of rounding to even are covered. For row 10 that gives 148 - 12 = 136 and 120 - 120 *
// 12 / 192 = 113, the fraction being cut. The rows and columns next to the frame have shifts of
// their own, such as +16 in row 1 and -48 in row 18.
TEST_F(ButtonFaceTest, XPFaceNormalAlsoWhileItsWindowIsDisabled)
{
    LoadXP();
    const std::vector<ExpectedPixel> normal{
        {20, 0, ShadowRgb},            {20, 19, ShadowRgb},           {0, 5, ShadowRgb},
        {1, 1, ShadowRgb},             {38, 18, ShadowRgb},
        {20, 1, Rgb(164, 164, 130)},   {20, 2, Rgb(158, 158, 126)},
        {20, 3, Rgb(144, 144, 118)},   {20, 6, Rgb(140, 140, 115)},
        {20, 10, Rgb(136, 136, 113)},  {20, 14, Rgb(130, 130, 109)},
        {20, 17, Rgb(116, 116, 100)},  {20, 18, Rgb(100, 100, 90)},
        {1, 5, Rgb(143, 143, 117)},    {1, 17, Rgb(143, 143, 117)},
        {2, 5, Rgb(138, 138, 114)},    {37, 5, Rgb(124, 124, 105)},
        {38, 5, Rgb(112, 112, 98)},
    };
    ExpectPixels(normal);
    // The main window disables itself while its guide is open; only the
    // button's own flag gives the disabled face.
    host.setEnabled(false);
    ExpectPixels(normal);
}

// Pixel (4, 4) is where a dotted rectangle would start; it keeps the plain gradient value, 148 -
// 25 / 20 * 4 = 143. Pixel (1, 2) has the colour of row 2 and not that of the left side, so the
// upper line wins there.
TEST_F(ButtonFaceTest, XPFaceFocusedHasTheFocusRingAndNoDottedRectangle)
{
    LoadXP();
    Focus();
    ExpectPixels({
        {20, 1, Rgb(205, 235, 255)},   {20, 2, Rgb(190, 220, 255)},
        {20, 17, Rgb(140, 170, 230)},  {20, 18, Rgb(107, 137, 191)},
        {1, 5, Rgb(140, 170, 230)},    {38, 5, Rgb(140, 170, 230)},
        {2, 5, Rgb(171, 201, 255)},    {37, 5, Rgb(171, 201, 255)},
        {1, 2, Rgb(190, 220, 255)},    {20, 10, Rgb(136, 136, 113)},
        {4, 4, Rgb(143, 143, 117)},
    });
}

// The ring replaces only the outer rows and columns: the middle keeps its gradient and the corner
// pixel (1, 1) keeps the frame colour.
TEST_F(ButtonFaceTest, XPFaceHoverHasTheHoverRing)
{
    LoadXP();
    Hover();
    ExpectPixels({
        {20, 1, Rgb(255, 243, 104)},   {20, 2, Rgb(255, 188, 83)},
        {20, 17, Rgb(225, 153, 71)},   {20, 18, Rgb(185, 113, 57)},
        {1, 5, Rgb(225, 153, 71)},     {38, 5, Rgb(225, 153, 71)},
        {2, 5, Rgb(245, 173, 78)},     {37, 5, Rgb(245, 173, 78)},
        {20, 10, Rgb(136, 136, 113)},  {1, 1, ShadowRgb},
    });
}

// In row 14, i is 6, and 15 / 20 * 6 = 4.5 rounds to 4: 116 - 4 = 112, with blue 100 - 100 * 4 /
// 192 = 98. The rows near the edges break the gradient, from -32 in row 1 to +16 in row 18.
TEST_F(ButtonFaceTest, XPFacePressedDarkensFromBottomToTop)
{
    LoadXP();
    // A real press always has the pointer over the button.
    Hover();
    Press();
    // f is s shifted by -32: RGB(116, 116, 100); row H - i takes -(15 / 20 * i).
    ExpectPixels({
        {20, 1, Rgb(84, 84, 84)},      {20, 2, Rgb(92, 92, 88)},
        {20, 6, Rgb(106, 106, 95)},    {20, 10, Rgb(108, 108, 96)},
        {20, 14, Rgb(112, 112, 98)},   {20, 17, Rgb(126, 126, 105)},
        {20, 18, Rgb(132, 132, 108)},  {20, 0, ShadowRgb},
        {1, 5, Rgb(84, 84, 84)},       {2, 5, Rgb(94, 94, 89)},
        {2, 2, Rgb(94, 94, 89)},       {37, 5, Rgb(116, 116, 100)},
        {38, 5, Rgb(121, 121, 102)},
    });
}

// The button is disabled while hovered and pressed, so the disabled face has to win over both
// states. The fill is 148 - 24 = 124 with blue 120 - 15 = 105, the same in rows 1, 10 and 18.
TEST_F(ButtonFaceTest, XPFaceDisabledIsFlatWhateverThePointerDoes)
{
    LoadXP();
    Hover();
    Press();
    button.Enabled(false);
    // e is s itself; fill, frame and corners are e shifted by -24, -84, -72.
    ExpectPixels({
        {20, 10, Rgb(124, 124, 105)},  {20, 1, Rgb(124, 124, 105)},
        {20, 18, Rgb(124, 124, 105)},  {20, 0, Rgb(64, 64, 68)},
        {0, 10, Rgb(64, 64, 68)},      {1, 1, Rgb(76, 76, 75)},
        {38, 18, Rgb(76, 76, 75)},
    });
}

// The two expected colours are those of the normal face in rows 1 and 17, so a mouse move has no
// visible effect while UserMode is false.
TEST_F(ButtonFaceTest, DesignerShowsThePlainXPFaceUnderThePointer)
{
    LoadXP();
    button.UserMode(false);
    Hover();
    ExpectPixels({{20, 1, Rgb(164, 164, 130)}, {20, 17, Rgb(116, 116, 100)}});
}

// An empty property bag gives this style, so it is the default. The normal face has no border;
// hovering adds one. The hover blue is 128 + 108 = 236, and pressing takes 15 off red and green
// and leaves blue alone.
TEST_F(ButtonFaceTest, ColourChangingStyleTakesItsBackgroundFromTheHighlight)
{
    Load(PropertyBag{});
    ExpectPixels({{20, 10, ButtonRgb}, {0, 0, ButtonRgb}});
    Hover();
    // Highlight RGB(0, 0, 128) plus (171, 154, 108), and a border in ForeColor.
    ExpectPixels({{20, 10, Rgb(171, 154, 236)}, {0, 0, ButtonTextRgb}, {39, 19, ButtonTextRgb}});
    Press();
    ExpectPixels({{20, 10, Rgb(156, 139, 236)}});
}

// The border is expected before any pointer event because of xpshowborderalways. The pressed
// colour is stored as a system colour and must be looked up in the palette when it is drawn.
TEST_F(ButtonFaceTest, ColourChangingStyleUsesItsOwnColoursWhenAsked)
{
    Load({{QStringLiteral("xpdefaultcolors"), false},
          {QStringLiteral("xpcolor_hover"), Rgb(1, 2, 3)},
          {QStringLiteral("xpcolor_pressed"), SystemColor(SysColor::Light3D)},
          {QStringLiteral("xpshowborderalways"), true}});
    ExpectPixels({{0, 0, ButtonTextRgb}});
    Hover();
    ExpectPixels({{20, 10, Rgb(1, 2, 3)}});
    Press();
    ExpectPixels({{20, 10, MidlightRgb}});
}

// The corners (39, 0) and (0, 19) are light, so the top row and left column own the pixels they
// share with the dark edges. Focus adds a second dark line one pixel further in, at column 38 and
// row 18.
TEST_F(ButtonFaceTest, RaisedStyleFramesAndAddsTheDefaultFrameWhileFocused)
{
    Load({{QStringLiteral("buttonstyle"), 0}});
    ExpectPixels({
        {5, 0, LightRgb}, {39, 0, LightRgb}, {0, 19, LightRgb},
        {39, 5, DarkRgb}, {5, 19, DarkRgb},  {38, 5, ButtonRgb}, {5, 18, ButtonRgb},
    });
    Focus();
    ExpectPixels({{38, 5, DarkRgb}, {5, 18, DarkRgb}, {39, 5, DarkRgb}, {5, 0, LightRgb}});
    // The dotted focus rectangle sits four pixels inside.
    EXPECT_EQ(At(4, 4), Rgb(255 - 212, 255 - 208, 255 - 200));
    // The dotted line skips every second pixel, so the neighbour of the inverted (4, 4) keeps the
    // face colour.
    EXPECT_EQ(At(5, 4), ButtonRgb);
}

TEST_F(ButtonFaceTest, FlatStyleRisesOnlyUnderThePointerAndSinksWhenPressed)
{
    Load({{QStringLiteral("buttonstyle"), 1}});
    ExpectPixels({{5, 0, ButtonRgb}, {39, 5, ButtonRgb}});
    Hover();
    ExpectPixels({{5, 0, LightRgb}, {39, 5, DarkRgb}});
    Press();
    ExpectPixels({{5, 0, DarkRgb}, {39, 5, LightRgb}});
}

// A bevel of 2 reaches three pixels in, and row 16 and row 3 are already plain face. The dark
// values match a shift of -8 applied to the ring before, which cuts blue at each step: 200, 192,
// 184, 177. One shift of -24 would give 175.
TEST_F(ButtonFaceTest, BevelOfTwoDrawsThreeRings)
{
    Load({{QStringLiteral("buttonstyle"), 0}, {QStringLiteral("bevel"), 2}});
    // Rings darken by 8 outwards; then top and left brighten by 8 outwards.
    ExpectPixels({
        {20, 19, Rgb(188, 184, 177)}, {20, 18, Rgb(196, 192, 184)},
        {20, 17, Rgb(204, 200, 192)}, {20, 16, ButtonRgb},
        {20, 0, Rgb(236, 232, 224)},  {20, 1, Rgb(228, 224, 216)},
        {20, 2, Rgb(220, 216, 208)},  {20, 3, ButtonRgb},
        {39, 10, Rgb(188, 184, 177)}, {0, 10, Rgb(236, 232, 224)},
    });
}

TEST_F(ButtonFaceTest, BorderlessStyleDrawsNoBorder)
{
    Load({{QStringLiteral("buttonstyle"), 4}});
    Hover();
    Press();
    ExpectPixels({{0, 0, ButtonRgb}, {39, 19, ButtonRgb}, {20, 10, ButtonRgb}});
}

// Each picture pixel holds its own coordinates as red and green, so a colour read from the button
// tells which parent pixel it came from. With the button at (5, 6), its pixel (10, 10) must show
// parent pixel (15, 16).
TEST(TransparentBackground, ShowsTheParentsPictureBehindTheButton)
{
    QImage picture(100, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, ToQColor(Rgb(x, y, 7)));
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setBrush(parent.backgroundRole(), QBrush(picture));
    parent.setPalette(palette);

    Button_XP button(&parent);
    button.setGeometry(5, 6, 40, 20);
    button.ReadProperties(PropertyBag{{QStringLiteral("buttonstyle"), 4},
                                      {QStringLiteral("transparentbg"), true}});
    EXPECT_EQ(FromQColor(button.Image().pixelColor(10, 10)), Rgb(15, 16, 7));
    EXPECT_EQ(FromQColor(button.Image().pixelColor(0, 0)), Rgb(5, 6, 7));
}
