// The caption stays readable on every face the button derives from the
// desktop's colours, in light, dark and high-contrast themes alike; colours
// set on the button itself are painted as set.
#include "Button_XP.h"
#include "Contrast.h"
#include "CursorQuery.h"
#include "TestPalette.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <array>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

TEST(Contrast, RatiosAreThoseOfTheRelativeLuminance)
{
    struct Case
    {
        RgbColor a;
        RgbColor b;
        double ratio;
    };
    constexpr std::array<Case, 5> cases{{
        {0, MaxRgb, 21.0},
        {Rgb(119, 119, 119), MaxRgb, 4.48},
        {Rgb(255, 0, 0), Rgb(255, 255, 0), 3.72},
        {Rgb(0, 0, 255), Rgb(255, 255, 0), 8.00},
        {Rgb(10, 20, 30), Rgb(10, 20, 30), 1.0},
    }};
    for (const Case &c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
}

TEST(Contrast, ALegibleBackIsKeptAndAnIllegibleOneMovedJustFarEnough)
{
    EXPECT_EQ(LegibleBehind(Rgb(171, 154, 236), 0), Rgb(171, 154, 236));
    // White text on near white: darkened until it reads, and no further.
    const RgbColor darker = LegibleBehind(Rgb(232, 255, 255), MaxRgb);
    EXPECT_GE(ContrastRatio(darker, MaxRgb), LegibleContrast);
    EXPECT_LT(ContrastRatio(darker, MaxRgb), LegibleContrast + 0.2);
    // Black text on dark grey: lightened.
    const RgbColor lighter = LegibleBehind(Rgb(60, 60, 60), 0);
    EXPECT_GE(ContrastRatio(lighter, 0), LegibleContrast);
    EXPECT_GT(RelativeLuminance(lighter), RelativeLuminance(Rgb(60, 60, 60)));
    // Even mid grey text on its own colour: one end or the other reads.
    for (int grey = 0; grey <= 255; grey += 17) {
        const RgbColor text = Rgb(grey, grey, grey);
        EXPECT_GE(ContrastRatio(LegibleBehind(text, text), text), LegibleContrast) << grey;
    }

    // A gradient keeps both its ends legible.
    const RgbColor start = LegibleGradientStart(Rgb(133, 133, 110), -25, MaxRgb);
    EXPECT_GE(ContrastRatio(start, MaxRgb), LegibleContrast);
    EXPECT_GE(ContrastRatio(ShiftColor(start, -25), MaxRgb), LegibleContrast);
    const RgbColor dark = LegibleGradientStart(Rgb(130, 130, 130), -25, 0);
    EXPECT_GE(ContrastRatio(ShiftColor(dark, -25), 0), LegibleContrast);
}

struct Theme
{
    const char *name;
    RgbColor button;
    RgbColor buttonText;
    RgbColor highlight;
};

// The desktop themes a button meets: the tests' own, a light and two dark
// ones (one of them a light grey face), and high contrast either way.
constexpr std::array<Theme, 6> Themes{{
    {"classic", ButtonRgb, ButtonTextRgb, HighlightRgb},
    {"light", Rgb(239, 239, 239), Rgb(0, 0, 0), Rgb(48, 140, 198)},
    {"dark", Rgb(49, 54, 59), Rgb(239, 240, 241), Rgb(61, 174, 233)},
    {"grey dark", Rgb(85, 85, 85), Rgb(255, 255, 255), Rgb(42, 130, 218)},
    {"high contrast black", Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(26, 235, 255)},
    {"high contrast white", Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(55, 0, 110)},
}};

QPalette PaletteOf(const Theme &theme)
{
    QPalette palette = TestPalette();
    palette.setColor(QPalette::Button, ToQColor(theme.button));
    palette.setColor(QPalette::ButtonText, ToQColor(theme.buttonText));
    palette.setColor(QPalette::Highlight, ToQColor(theme.highlight));
    return palette;
}

class FixedCursor final : public CursorQuery
{
public:
    QWidget *widgetUnderCursor() override { return under; }
    QWidget *under = nullptr;
};

enum class State { Normal, Focused, Hovered, Pressed };

constexpr std::array<State, 4> States{State::Normal, State::Focused, State::Hovered, State::Pressed};

const char *NameOf(State state)
{
    switch (state) {
    case State::Normal: return "normal";
    case State::Focused: return "focused";
    case State::Hovered: return "under the pointer";
    case State::Pressed: return "pressed";
    }
    return "";
}

void Send(Button_XP &button, QEvent::Type type, Qt::MouseButton pressed, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), pressed, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

void Enter(Button_XP &button, State state)
{
    if (state == State::Focused) {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&button, &event);
    }
    if (state == State::Hovered || state == State::Pressed)
        Send(button, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    if (state == State::Pressed)
        Send(button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}

// The least contrast of the caption's colour against the face along the
// middle column, inside the focus rectangle, where the caption is drawn.
double LeastContrastUnderCaption(const Button_XP &button, RgbColor caption)
{
    const QImage &image = button.Image();
    double least = 21.0;
    const int inside = ButtonFace::FocusInset + 1;
    for (int y = inside; y < image.height() - inside; ++y)
        least = std::min(least, ContrastRatio(FromQColor(image.pixelColor(image.width() / 2, y)), caption));
    return least;
}

TEST(Contrast, TheCaptionReadsOnEveryFaceTakenFromTheDesktopsColours)
{
    FixedCursor cursor;
    CursorSeam::Guard cursorGuard{&cursor};
    for (const Theme &theme : Themes) {
        for (const std::int32_t style : {Style::ColourChanging, Style::XP}) {
            for (const State state : States) {
                QWidget host;
                Button_XP button(&host);
                button.setPalette(PaletteOf(theme));
                button.resize(60, 24);
                // The main window's buttons: the desktop's face and text.
                button.ReadProperties({{QStringLiteral("buttonstyle"), style}});
                cursor.under = &button;
                Enter(button, state);
                EXPECT_GE(LeastContrastUnderCaption(button, theme.buttonText), LegibleContrast)
                    << theme.name << ", style " << style << ", " << NameOf(state);
            }
        }
    }
}

TEST(Contrast, ColoursSetOnTheButtonArePaintedAsSet)
{
    FixedCursor cursor;
    CursorSeam::Guard cursorGuard{&cursor};
    QWidget host;
    Button_XP button(&host);
    button.setPalette(PaletteOf(Themes[3]));
    button.resize(40, 20);
    // Grey on grey, chosen so: the XP face is the back colour brightened by
    // 48 at the top, whatever the caption.
    button.ReadProperties({{QStringLiteral("buttonstyle"), Style::XP},
                           {QStringLiteral("backcolor"), Rgb(100, 100, 96)},
                           {QStringLiteral("forecolor"), Rgb(150, 150, 150)}});
    EXPECT_EQ(ToQColor(FromQColor(button.Image().pixelColor(20, 1))), ToQColor(Rgb(164, 164, 130)));
    // Style 2's own colours under the pointer, also illegible, are kept.
    button.ReadProperties({{QStringLiteral("buttonstyle"), Style::ColourChanging},
                           {QStringLiteral("xpdefaultcolors"), false},
                           {QStringLiteral("xpcolor_hover"), Rgb(140, 140, 140)},
                           {QStringLiteral("forecolor"), Rgb(150, 150, 150)}});
    cursor.under = &button;
    Enter(button, State::Hovered);
    EXPECT_EQ(ToQColor(FromQColor(button.Image().pixelColor(20, 10))), ToQColor(Rgb(140, 140, 140)));
}

} // namespace
