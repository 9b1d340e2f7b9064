#include "ContentLayout.h"
#include "ContentPainter.h"
#include "TestPalette.h"

#include <QImage>

#include <climits>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Ignores the rectangle it is offered, so the layout results do not depend on any font. The sizes
// are captured by value because the returned function outlives this call.
CaptionMeasure FixedCaption(int width, int height)
{
    return [width, height](const EdgeRect &) { return QSize(width, height); };
}

ContentLayoutInput WithPicture(int w, int h, int position)
{
    return {w, h, true, true, position, 32, 32};
}

constexpr RgbColor Red = Rgb(255, 0, 0);
constexpr RgbColor White = Rgb(255, 255, 255);
constexpr RgbColor Blue = Rgb(0, 0, 255);

// A 2 x 2 picture, red but for its lower right pixel, which is black for a
// bitmap (the default mask colour) and fully transparent for an icon.
QImage TwoByTwo(QImage::Format format, QRgb corner)
{
    QImage image(2, 2, format);
    image.fill(QColor(Qt::red));
    image.setPixel(1, 1, corner);
    return image;
}

// The original size and the drawn size both start at 2 x 2, so source pixel (0, 0) lands on (10,
// 10) and the odd corner pixel on (11, 11). Tests that need a stretch change only the drawn size.
class PictureTest : public ::testing::Test
{
protected:
    PictureTest()
    {
        canvas.fill(Qt::white);
        look.picture = ButtonPicture::Bitmap(TwoByTwo(QImage::Format_RGB32, 0xFF00'0000));
        look.originalPicSizeW = 2;
        look.originalPicSizeH = 2;
        look.pictureWidth = 2;
        look.pictureHeight = 2;
    }

    // A new painter is built on each call, so changes to look take effect at the next Draw. The
    // canvas is not cleared here; a test that draws twice must refill it if the earlier pixels
    // would disturb its checks.
    void Draw()
    {
        ContentPainter painter(canvas, palette, QFont(), look);
        painter.DrawPicture({10, 10, 10 + look.pictureWidth, 10 + look.pictureHeight});
    }

    RgbColor At(int x, int y) const { return FromQColor(canvas.pixelColor(x, y)); }

    QImage canvas{24, 24, QImage::Format_RGB32};
    QPalette palette = TestPalette();
    ButtonLook look;
};

} // namespace

// The content area keeps 4 pixels free on each side. The caption is centred in its 92 x 22 pixels:
// 4 + (92 - 30) / 2 = 35 and 4 + (22 - 13) / 2 = 8.
TEST(LayoutContent, CaptionAloneIsCentredInsideTheBorder)
{
    const ContentRects rects =
        LayoutContent({100, 30, false, true, 1, 32, 32}, {}, FixedCaption(30, 13));
    EXPECT_EQ(rects.content, (EdgeRect{4, 4, 96, 26}));
    EXPECT_EQ(rects.caption, (EdgeRect{35, 8, 65, 21}));
}

// Positions 1 and 2 put the picture left and right of the caption, 0 and 3 above and below it.
// Picture, a gap of 4 and caption are centred as one block: 32 + 4 + 40 = 76 in a width of 112
// starts at 4 + 18 = 22, and the caption follows at 22 + 32 + 4 = 58. Across the block each part
// is centred by itself.
TEST(LayoutContent, PictureAndCaptionByPosition)
{
    struct Case
    {
        int position;
        int height;
        EdgeRect picture;
        EdgeRect caption;
    };
    // Content of 120 x 40 is (4, 4, 116, 36); of 120 x 60, (4, 4, 116, 56).
    const Case cases[] = {
        {1, 40, {22, 4, 54, 36}, {58, 13, 98, 26}},
        {2, 40, {66, 4, 98, 36}, {22, 13, 62, 26}},
        {0, 60, {44, 5, 76, 37}, {40, 41, 80, 54}},
        {3, 60, {44, 22, 76, 54}, {40, 5, 80, 18}},
    };
    for (const Case &c : cases) {
        const ContentRects rects =
            LayoutContent(WithPicture(120, c.height, c.position), {}, FixedCaption(40, 13));
        EXPECT_EQ(rects.picture, c.picture) << c.position;
        EXPECT_EQ(rects.caption, c.caption) << c.position;
    }
}

// Sizes at the limits of int are cut to MaxLaidOutPictureSide before they enter the sums. The sign
// is kept, so a negative size gives a rectangle of negative width, and the caption keeps its own
// width.
TEST(LayoutContent, HugeStoredPictureSizesLayOutWithoutOverflow)
{
    for (int position = 0; position <= 3; ++position) {
        for (int side : {INT_MAX, INT_MIN}) {
            const ContentRects rects = LayoutContent({255, 255, true, true, position, side, side},
                                                     {}, FixedCaption(40, 13));
            EXPECT_EQ(rects.picture.Width(), side > 0 ? MaxLaidOutPictureSide
                                                      : -MaxLaidOutPictureSide)
                << position;
            EXPECT_EQ(rects.caption.Width(), 40) << position;
        }
    }
}

// Position 7 matches no placement, so the caption is laid out as if it were alone and the picture
// rectangle is carried over from the previous result.
TEST(LayoutContent, UnknownPositionCentresTheCaptionAndKeepsTheLastPicturePlace)
{
    ContentRects previous;
    previous.picture = {7, 8, 39, 40};
    const ContentRects rects = LayoutContent(WithPicture(120, 40, 7), previous, FixedCaption(40, 13));
    EXPECT_EQ(rects.caption, (EdgeRect{40, 13, 80, 26}));
    EXPECT_EQ(rects.picture, previous.picture);
}

TEST(LayoutContent, PictureAloneIsCentredAndTheCaptionPlaceIsKept)
{
    ContentRects previous;
    previous.caption = {1, 2, 3, 4};
    const ContentRects rects =
        LayoutContent({120, 40, true, false, 1, 32, 32}, previous, FixedCaption(40, 13));
    EXPECT_EQ(rects.picture, (EdgeRect{44, 4, 76, 36}));
    EXPECT_EQ(rects.caption, previous.caption);
}

// The difference is -53, and -53 / 2 truncates towards zero to -26; rounding down would give -27
// and move both parts one pixel left.
TEST(LayoutContent, ContentTooWideStartsLeftOfTheBorderWithTruncatedHalves)
{
    // Block 32 + 4 + 39 = 75 in a content width of 22: (22 - 75) / 2 = -26.
    const ContentRects rects = LayoutContent(WithPicture(30, 40, 1), {}, FixedCaption(39, 13));
    EXPECT_EQ(rects.picture.left, 4 - 26);
    EXPECT_EQ(rects.caption.left, 4 - 26 + 32 + 4);
}

TEST_F(PictureTest, BitmapLeavesOutItsMaskColour)
{
    Draw();
    EXPECT_EQ(At(10, 10), Red);
    EXPECT_EQ(At(11, 10), Red);
    EXPECT_EQ(At(11, 11), White);
    EXPECT_EQ(At(12, 12), White);
}

// Each source pixel becomes a 2 x 2 block, so the masked corner covers (12, 12) to (13, 13). Exact
// red right beside it shows that the stretch blends no colours, which would also spoil the
// comparison with the mask colour.
TEST_F(PictureTest, BitmapIsStretchedToThePictureSize)
{
    look.pictureWidth = 4;
    look.pictureHeight = 4;
    Draw();
    EXPECT_EQ(At(11, 11), Red);
    EXPECT_EQ(At(13, 11), Red);
    EXPECT_EQ(At(12, 12), White);
    EXPECT_EQ(At(13, 13), White);
    EXPECT_EQ(At(11, 13), Red);
}

// Under the pointer the picture moves three pixels up and left, and its grey shape stays at the
// original place. The masked corner is left out of both, hence white at (8, 8) and (11, 11).
// Pressing puts the picture back at (10, 10) without the lift.
TEST_F(PictureTest, ColourChangingStyleLiftsThePictureOverAGreySilhouette)
{
    look.buttonStyle = Style::ColourChanging;
    look.isOver = true;
    Draw();
    EXPECT_EQ(At(7, 7), Red);
    EXPECT_EQ(At(8, 8), White);
    EXPECT_EQ(At(10, 10), Rgb(146, 146, 146));
    EXPECT_EQ(At(11, 11), White);

    look.isPressed = true;
    canvas.fill(Qt::white);
    Draw();
    EXPECT_EQ(At(10, 10), Red);
    EXPECT_EQ(At(7, 7), White);
}

TEST_F(PictureTest, OtherStylesPressThePictureDownAndRight)
{
    look.buttonStyle = Style::XP;
    look.isPressed = true;
    Draw();
    EXPECT_EQ(At(10, 10), White);
    EXPECT_EQ(At(11, 11), Red);
}

TEST_F(PictureTest, DisabledPictureIsEtched)
{
    look.enabled = false;
    Draw();
    // The shape is the three red pixels: shadow on them, highlight one pixel
    // down and right where the shadow does not cover it.
    EXPECT_EQ(At(10, 10), DarkRgb);
    EXPECT_EQ(At(11, 10), DarkRgb);
    EXPECT_EQ(At(10, 11), DarkRgb);
    // This is the picture's masked corner, so no shadow falls here and the highlight of (10, 10)
    // shows through.
    EXPECT_EQ(At(11, 11), LightRgb);
    EXPECT_EQ(At(12, 11), LightRgb);
    EXPECT_EQ(At(12, 12), White);
}

// The blue canvas tells a pixel that was left alone from one that was painted white.
TEST_F(PictureTest, IconKeepsItsTransparencyInEveryLook)
{
    look.picture = ButtonPicture::Icon(TwoByTwo(QImage::Format_ARGB32, 0x0000'0000));
    canvas.fill(QColor(Qt::blue));
    Draw();
    EXPECT_EQ(At(10, 10), Red);
    EXPECT_EQ(At(11, 11), Blue);

    look.buttonStyle = Style::ColourChanging;
    look.isOver = true;
    canvas.fill(QColor(Qt::blue));
    Draw();
    EXPECT_EQ(At(7, 7), Red);
    EXPECT_EQ(At(10, 10), Rgb(146, 146, 146));
    EXPECT_EQ(At(11, 11), Blue);
}

// The canvas is not refilled between the two draws, so the final comparison fails if either of
// them paints a single pixel.
TEST_F(PictureTest, OtherKindsAndOversizedPicturesDrawNothing)
{
    look.picture = ButtonPicture(PictureKind::Metafile, TwoByTwo(QImage::Format_RGB32, 0), {53, 53});
    Draw();
    look.picture = ButtonPicture::Bitmap(TwoByTwo(QImage::Format_RGB32, 0));
    look.originalPicSizeW = 100'000;
    Draw();
    QImage white(24, 24, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(canvas, white);
}

// The green source corner equals the mask colour, so its target (2, 2) takes the blue of the
// reference image and does not keep the white of the destination. Pixels outside the copied block,
// such as (3, 3), stay as they were.
TEST(TransparentBlit, MaskPixelsShowTheReferenceImage)
{
    QImage dest(4, 4, QImage::Format_RGB32);
    dest.fill(Qt::white);
    QImage ref(4, 4, QImage::Format_RGB32);
    ref.fill(QColor(Qt::blue));
    const QImage src = TwoByTwo(QImage::Format_RGB32, 0xFF00'FF00);
    ContentPainter::TransparentBlit(dest, ref, src, 0, 0, 2, 2, 1, 1, Rgb(0, 255, 0));
    EXPECT_EQ(FromQColor(dest.pixelColor(1, 1)), Red);
    EXPECT_EQ(FromQColor(dest.pixelColor(2, 2)), Blue);
    EXPECT_EQ(FromQColor(dest.pixelColor(3, 3)), White);
}

namespace {

struct Ink
{
    QRect box;
    int black = 0;
    int light = 0;
    int dark = 0;
};

// Draws the caption without antialiasing, so that only exact colours show.
Ink CaptionInk(ButtonLook look)
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(ToQColor(ButtonRgb));
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setStyleStrategy(QFont::NoAntialias);
    look.caption = QStringLiteral("HH");
    ContentPainter(image, TestPalette(), font, look).DrawCaption({4, 4, 56, 26});
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const RgbColor c = FromQColor(image.pixelColor(x, y));
            ink.black += c == ButtonTextRgb ? 1 : 0;
            ink.light += c == LightRgb ? 1 : 0;
            ink.dark += c == DarkRgb ? 1 : 0;
            // Uniting with a null QRect returns the other one, so the first text pixel starts the
            // box and later ones extend it.
            if (c == ButtonTextRgb)
                ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST(DrawCaption, PressedMovesDownRightAndDisabledIsEmbossed)
{
    ButtonLook look;
    look.buttonStyle = Style::Raised;
    const Ink normal = CaptionInk(look);
    EXPECT_GT(normal.black, 0);
    // With no light or dark pixels in the normal caption, those counted for the disabled one must
    // come from the embossing.
    EXPECT_EQ(normal.light + normal.dark, 0);

    look.isPressed = true;
    const Ink pressed = CaptionInk(look);
    EXPECT_EQ(pressed.box, normal.box.translated(1, 1));

    look.isPressed = false;
    look.enabled = false;
    const Ink disabled = CaptionInk(look);
    EXPECT_EQ(disabled.black, 0);
    EXPECT_GT(disabled.dark, 0);
    EXPECT_GT(disabled.light, 0);
}

TEST(MeasureCaption, WrapsAtWordsToTheWidth)
{
    QImage image(10, 10, QImage::Format_RGB32);
    ButtonLook look;
    look.caption = QStringLiteral("ADD NEW ID");
    const ContentPainter painter(image, TestPalette(), QFont(QStringLiteral("DejaVu Sans"), 9), look);
    const QSize wide = painter.MeasureCaption({0, 0, 500, 100});
    // Ten pixels less than the one-line width forces a break at a space, whatever the font's
    // metrics are.
    const QSize narrow = painter.MeasureCaption({0, 0, wide.width() - 10, 100});
    EXPECT_GE(narrow.height(), 2 * wide.height());
    EXPECT_LT(narrow.width(), wide.width());
}
