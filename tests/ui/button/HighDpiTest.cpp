// The button on a screen scaled by 2 (this program runs with QT_SCALE_FACTOR
// 2): the face in blocks of 2 × 2 device pixels, the caption drawn at the
// device's own pixels.
#include "Button_XP.h"
#include "CursorQuery.h"
#include "TestPalette.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

constexpr int Ratio = 2;

class FixedCursor final : public CursorQuery
{
public:
    QWidget *widgetUnderCursor() override { return nullptr; }
};

class HighDpiButtonTest : public ::testing::Test
{
protected:
    void Load(int w, int h, const PropertyBag &bag)
    {
        button.resize(w, h);
        button.ReadProperties(bag);
    }

    // The 2 × 2 device pixels of one logical pixel.
    QRgb Device(int x, int y) const { return button.Image().pixel(x, y); }
    bool UniformBlock(int x, int y) const
    {
        const QRgb first = Device(Ratio * x, Ratio * y);
        return Device(Ratio * x + 1, Ratio * y) == first && Device(Ratio * x, Ratio * y + 1) == first
               && Device(Ratio * x + 1, Ratio * y + 1) == first;
    }
    RgbColor At(int x, int y) const { return FromQColor(QColor(Device(Ratio * x, Ratio * y))); }

    FixedCursor cursor;
    CursorSeam::Guard cursorGuard{&cursor};
    QWidget host;
    Button_XP button{&host};
};

} // namespace

TEST_F(HighDpiButtonTest, FaceLinesAreBlocksOfTheColoursOfAnUnscaledFace)
{
    ASSERT_EQ(button.devicePixelRatioF(), Ratio);
    // No caption: the face is all lines and rectangles.
    Load(40, 20, {{QStringLiteral("buttonstyle"), 3}, {QStringLiteral("backcolor"), Rgb(100, 100, 96)}});
    ASSERT_EQ(button.Image().size(), QSize(40 * Ratio, 20 * Ratio));
    EXPECT_EQ(button.Image().devicePixelRatio(), Ratio);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_TRUE(UniformBlock(x, y)) << x << ", " << y;
    // The same colours as the unscaled face's tests find.
    EXPECT_EQ(At(0, 5), ShadowRgb);
    EXPECT_EQ(At(1, 1), ShadowRgb);
    EXPECT_EQ(At(20, 1), Rgb(164, 164, 130));
    EXPECT_EQ(At(20, 10), Rgb(136, 136, 113));
    EXPECT_EQ(At(20, 18), Rgb(100, 100, 90));
    EXPECT_EQ(At(38, 5), Rgb(112, 112, 98));
}

TEST_F(HighDpiButtonTest, FocusRectangleDotsAreBlocks)
{
    Load(40, 20, {{QStringLiteral("buttonstyle"), 0}});
    button.setFocus();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&button, &focusIn);
    for (int x = 4; x < 36; ++x)
        EXPECT_TRUE(UniformBlock(x, 4)) << x;
    EXPECT_NE(At(4, 4), At(5, 4));
}

TEST_F(HighDpiButtonTest, CaptionIsDrawnAtDevicePixels)
{
    Load(105, 25, {{QStringLiteral("caption"), QStringLiteral("Save")}, {QStringLiteral("buttonstyle"), 3}});
    // A copy of the unscaled caption blown up would be made of uniform blocks
    // only.
    int mixedBlocks = 0;
    for (int y = 4; y < 21; ++y)
        for (int x = 4; x < 101; ++x)
            mixedBlocks += UniformBlock(x, y) ? 0 : 1;
    EXPECT_GT(mixedBlocks, 10);
}

TEST_F(HighDpiButtonTest, WindowShowsTheImageUnchanged)
{
    Load(105, 25, {{QStringLiteral("caption"), QStringLiteral("Save")}, {QStringLiteral("buttonstyle"), 3}});
    host.resize(200, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.devicePixelRatio(), Ratio);
    EXPECT_EQ(shown, button.Image());
}
