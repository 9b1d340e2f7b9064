/*
 * Exercises the colour arithmetic and the pixel drawing that work on RgbColor values and QImage
 * buffers. The first half sends colours through translation, shifting and splitting and compares
 * exact numbers. The second half draws into small images and either reads single pixels back
 * through PixelAt or compares whole images. Rectangles treat right and bottom as exclusive and
 * lines leave out their end point, so many checks sit on the pixels just inside and just outside
 * those edges.
 */
#include "ButtonColors.h"
#include "PixelDrawing.h"
#include "TestPalette.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

RgbColor PixelAt(const QImage &image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(TranslateColor, KeepsRgbAndLooksUpEverySystemColourInThePalette)
{
    const QPalette palette = TestPalette();
    EXPECT_EQ(TranslateColor(Rgb(12, 34, 56), palette), Rgb(12, 34, 56));
    EXPECT_EQ(TranslateColor(MaxRgb, palette), MaxRgb);

    struct Case
    {
        int index;
        RgbColor expected;
    };
    constexpr std::array<Case, 7> cases{{
        {13, HighlightRgb},
        {15, ButtonRgb},
        {16, DarkRgb},
        {18, ButtonTextRgb},
        {20, LightRgb},
        {21, ShadowRgb},
        {22, MidlightRgb},
    }};
    for (const Case &c : cases)
        EXPECT_EQ(TranslateColor(SystemColor(c.index), palette), c.expected) << c.index;
    // Above the RGB range without bit 31 still names a system colour.
    EXPECT_EQ(TranslateColor(0x0100'0000 | 15, palette), ButtonRgb);
}

TEST(TranslateColor, EveryOtherSystemColourComesFromItsRoleAndGroup)
{
    // Each role in each group its own colour, none of them black.
    constexpr std::array<QPalette::ColorGroup, 3> groups{QPalette::Active, QPalette::Inactive,
                                                         QPalette::Disabled};
    QPalette palette;
    auto colourOf = [](QPalette::ColorGroup group, QPalette::ColorRole role) {
        // Red encodes the role and green the group, so a lookup that gets either one wrong yields
        // a different colour. Active Base, role 9 in group 0, becomes Rgb(82, 60, 200). The
        // constant blue keeps the value from being 0.
        return Rgb(10 + 8 * int(role), 60 + 60 * int(group), 200);
    };
    for (QPalette::ColorGroup group : groups)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(group, QPalette::ColorRole(role),
                             ToQColor(colourOf(group, QPalette::ColorRole(role))));

    struct Case
    {
        int index;
        QPalette::ColorRole role;
        QPalette::ColorGroup group = QPalette::Active;
    };
    const std::array<Case, 8> cases{{
        {5, QPalette::Base},
        {8, QPalette::Text},
        {3, QPalette::Highlight, QPalette::Inactive},
        {17, QPalette::Text, QPalette::Disabled},
        {19, QPalette::HighlightedText, QPalette::Inactive},
        {23, QPalette::ToolTipText},
        {24, QPalette::ToolTipBase},
        {26, QPalette::Link},
    }};
    for (const Case &c : cases)
        EXPECT_EQ(TranslateColor(SystemColor(c.index), palette), colourOf(c.group, c.role)) << c.index;
    for (int index = 0; index <= 30; ++index) {
        if (index == 25)
            continue;
        // No palette entry is 0, so a nonzero result shows that the index reached a role.
        EXPECT_NE(TranslateColor(SystemColor(index), palette), 0) << index;
    }
    // Indexes that name no system colour.
    for (int index : {25, 31, 0xFF'FFFF})
        EXPECT_EQ(TranslateColor(SystemColor(index), palette), 0) << index;
}

// Red and green take the step as it is, while blue moves by blue * step / 192, and the results are
// capped to 0..255. For blue 96 and step -30 that is 96 - 15 = 81. The last row has a blue product
// of -6'000'000'000, which does not fit in 32 bits, so the arithmetic has to be wider than that.
TEST(ShiftColor, StepsRedAndGreenAndScalesBlueTruncatingTowardsZero)
{
    struct Case
    {
        RgbColor col;
        int step;
        RgbColor expected;
    };
    const std::array<Case, 7> cases{{
        {Rgb(100, 100, 192), -48, Rgb(52, 52, 144)},
        {Rgb(250, 10, 0), 16, Rgb(255, 26, 0)},
        {Rgb(10, 20, 96), -30, Rgb(0, 0, 81)},
        // 100 * -1 / 192 truncates to 0, 200 * -1 / 192 to -1.
        {Rgb(5, 5, 100), -1, Rgb(4, 4, 100)},
        {Rgb(5, 5, 200), -1, Rgb(4, 4, 199)},
        {Rgb(212, 208, 200), 48, Rgb(255, 255, 250)},
        {Rgb(1, 2, 3), -2'000'000'000, Rgb(0, 0, 0)},
    }};
    for (const Case &c : cases)
        EXPECT_EQ(ShiftColor(c.col, c.step), c.expected) << c.col << " " << c.step;
}

// The capped sums are 301, 2.5 and -7, which become 255, 2 and 0.
TEST(SplitColor, GivesRedGreenBlue)
{
    const ColorChannels c = SplitColor(Rgb(1, 2, 3));
    EXPECT_EQ(c.red, 1);
    EXPECT_EQ(c.green, 2);
    EXPECT_EQ(c.blue, 3);
    // Capped at both ends; halves round to even.
    EXPECT_EQ(RgbCapped(c.red + 300, c.green + 0.5, c.blue - 10), Rgb(255, 2, 0));
}

// The rectangle {1, 1, 5, 4} covers columns 1 to 4 and rows 1 to 3, so pixels at x = 5 or y = 4
// stay white.
TEST(DrawRect, FramesRowsTopAndBottomMinusOneAndColumnsLeftAndRightMinusOne)
{
    const QPalette palette = TestPalette();
    QImage image = Blank(8, 6);
    DrawRect(image, {1, 1, 5, 4}, Rgb(255, 0, 0), false, palette);
    const RgbColor red = Rgb(255, 0, 0);
    const RgbColor white = Rgb(255, 255, 255);
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(PixelAt(image, x, 1), red) << x;
        EXPECT_EQ(PixelAt(image, x, 3), red) << x;
    }
    EXPECT_EQ(PixelAt(image, 1, 2), red);
    EXPECT_EQ(PixelAt(image, 4, 2), red);
    EXPECT_EQ(PixelAt(image, 2, 2), white);
    EXPECT_EQ(PixelAt(image, 5, 1), white);
    EXPECT_EQ(PixelAt(image, 1, 4), white);

    // One pixel larger than the image: only the top row and left column show.
    QImage whole = Blank(8, 6);
    // The right column would be x = 8 and the bottom row y = 6, both outside the 8 x 6 image. They
    // must be dropped, not pulled in to the last visible column or row. The colour is a system
    // colour, so it also has to pass through the palette.
    DrawRect(whole, {0, 0, 9, 7}, SystemColor(SysColor::ButtonShadow), false, palette);
    EXPECT_EQ(PixelAt(whole, 7, 0), DarkRgb);
    EXPECT_EQ(PixelAt(whole, 0, 5), DarkRgb);
    EXPECT_EQ(PixelAt(whole, 7, 5), white);
    EXPECT_EQ(PixelAt(whole, 7, 3), white);

    QImage filled = Blank(8, 6);
    // Exclusive edges leave a block two pixels wide and one pixel high.
    DrawRect(filled, {2, 2, 4, 3}, Rgb(0, 0, 255), true, palette);
    EXPECT_EQ(PixelAt(filled, 2, 2), Rgb(0, 0, 255));
    EXPECT_EQ(PixelAt(filled, 3, 2), Rgb(0, 0, 255));
    EXPECT_EQ(PixelAt(filled, 4, 2), white);
    EXPECT_EQ(PixelAt(filled, 2, 3), white);
}

TEST(DrawRect, FillsWhatSetPixelWouldStoreInEveryImageFormat)
{
    const QPalette palette = TestPalette();
    const EdgeRect rect{1, 2, 6, 4};
    const QRgb red = qRgb(255, 0, 0);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                        QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16}) {
        for (const qreal ratio : {1.0, 2.0}) {
            QImage drawn(int(8 * ratio), int(6 * ratio), format);
            drawn.fill(Qt::transparent);
            drawn.setDevicePixelRatio(ratio);
            // The copy is taken after the fill and the ratio are set, so both images start out
            // equal and differ only by what is drawn.
            QImage expected = drawn.copy();
            // The rectangle is in logical units but setPixel counts device pixels, so the edges
            // are scaled here. At ratio 2 the fill covers x from 2 to 11 and y from 4 to 7.
            for (int y = int(rect.top * ratio); y < int(rect.bottom * ratio); ++y)
                for (int x = int(rect.left * ratio); x < int(rect.right * ratio); ++x)
                    expected.setPixel(x, y, red);
            DrawRect(drawn, rect, Rgb(255, 0, 0), true, palette);
            EXPECT_EQ(drawn, expected) << "format " << int(format) << ", ratio " << ratio;
        }
    }
}

// A line from x = 2 to x = 6 paints 2 to 5, and the upward one from y = 8 to y = 3 paints 8 to 4.
// When start and end coincide nothing is painted, so the last image must still equal a blank one.
TEST(DrawLine, StopsBeforeItsEndPointInEveryDirection)
{
    QImage image = Blank(10, 10);
    DrawLine(image, 2, 5, 6, 5, 0);
    EXPECT_EQ(PixelAt(image, 2, 5), 0);
    EXPECT_EQ(PixelAt(image, 5, 5), 0);
    EXPECT_NE(PixelAt(image, 6, 5), 0);
    EXPECT_NE(PixelAt(image, 1, 5), 0);

    DrawLine(image, 8, 8, 8, 3, 0);
    EXPECT_EQ(PixelAt(image, 8, 8), 0);
    EXPECT_EQ(PixelAt(image, 8, 4), 0);
    EXPECT_NE(PixelAt(image, 8, 3), 0);

    QImage diagonal = Blank(4, 4);
    DrawLine(diagonal, 0, 0, 3, 3, 0);
    EXPECT_EQ(PixelAt(diagonal, 2, 2), 0);
    EXPECT_NE(PixelAt(diagonal, 3, 3), 0);

    QImage dot = Blank(4, 4);
    DrawLine(dot, 1, 1, 1, 1, 0);
    EXPECT_EQ(dot, Blank(4, 4));
}

// Of the outline pixels checked, those with an even x + y are inverted: (2, 2) and (9, 7) turn
// black while (3, 2) stays white. The pixel (5, 5) lies inside and is untouched. Inverting the
// same pixels twice restores them, so drawing again with the same rectangle erases it.
TEST(DrawFocusRect, InvertsEveryOtherOutlinePixelAndUndoesItself)
{
    QImage image = Blank(12, 10);
    DrawFocusRect(image, {2, 2, 10, 8});
    EXPECT_EQ(PixelAt(image, 2, 2), 0);
    EXPECT_EQ(PixelAt(image, 3, 2), Rgb(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 9, 7), 0);
    EXPECT_EQ(PixelAt(image, 5, 5), Rgb(255, 255, 255));
    DrawFocusRect(image, {2, 2, 10, 8});
    EXPECT_EQ(image, Blank(12, 10));
}
