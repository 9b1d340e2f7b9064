/*
 * Paints the background and border that a button's look calls for, in logical pixels.
 * PaintBackground fills the surface or copies the parent's picture where the style needs it; a
 * fill also records the colour from which the bevels are stepped, so it belongs before
 * PaintBorder. PaintBorder chooses by style and state between flat frames, stepped bevels and the
 * XP face. Later strokes cover earlier ones, so the order of the drawing calls decides what is
 * seen.
 */
#include "FacePainter.h"

#include "Contrast.h"
#include "DevicePixels.h"
#include "PixelDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <array>
#include <cmath>

namespace quillmoor {

namespace {

// Channel offsets of the style-2 background, added to the highlight colour.
constexpr std::array<int, 3> HoverOffsets{171, 154, 108};
constexpr std::array<int, 3> PressedOffsets{156, 139, 108};

// The XP face starts from the back colour brightened by this much.
constexpr int FaceBrightening = 48;
constexpr int PressedDarkening = -32;
// How far the gradient darkens from one edge to the other.
constexpr float NormalGradientDepth = 25.0F;
constexpr float PressedGradientDepth = 15.0F;

constexpr int DisabledFill = -24;
constexpr int DisabledFrame = -84;
constexpr int DisabledCorners = -72;

constexpr RgbColor DefaultFocusRing = Rgb(140, 170, 230);
constexpr RgbColor DefaultHoverRing = Rgb(225, 153, 71);

// A default button's bevel steps this much more than the plain one.
constexpr int DefaultFrameExtraDepth = 3;
constexpr int MinBevelRings = 2;

// A line of the XP face and the colour step it is drawn with. A negative
// coordinate counts from the width or height: -2 is W - 2 or H - 2.
struct FaceLine
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int step = 0;
};

constexpr std::array<FaceLine, 5> FocusRingLines{{
    {2, -2, -2, -2, -33},
    {2, 1, -2, 1, 65},
    {1, 2, -1, 2, 50},
    {2, 3, 2, -3, 31},
    {-3, 3, -3, -3, 31},
}};

constexpr std::array<FaceLine, 8> NormalEdgeLines{{
    {2, -2, -2, -2, -48},
    {1, -3, -2, -3, -32},
    {-2, 2, -2, -2, -36},
    {-3, 3, -3, -3, -24},
    {2, 1, -2, 1, 16},
    {1, 2, -2, 2, 10},
    {1, 2, 1, -2, -5},
    {2, 3, 2, -3, -10},
}};

constexpr std::array<FaceLine, 5> HoverRingLines{{
    {2, -2, -2, -2, -40},
    {2, 1, -2, 1, 90},
    {1, 2, -1, 2, 35},
    {2, 3, 2, -3, 20},
    {-3, 3, -3, -3, 20},
}};

constexpr std::array<FaceLine, 8> PressedEdgeLines{{
    {2, -2, -2, -2, 16},
    {1, -3, -2, -3, 10},
    {-2, 2, -2, -2, 5},
    {-3, 3, -3, -3, 0},
    {2, 1, -2, 1, -32},
    {1, 2, -2, 2, -24},
    {1, 2, 1, -2, -32},
    {2, 2, 2, -2, -22},
}};

// Zero is the near edge, so the last column or row is -1: with extent 30, -2 gives 28 and 2 stays
// 2.
int Anchored(int coordinate, int extent)
{
    return coordinate < 0 ? extent + coordinate : coordinate;
}

// The gradient's step for row i, rounded halves to even like the stored
// single-precision step it comes from.
int GradientShift(float step, int i)
{
    // At step 1.25, row 2 gives -2.5 and so -2, while row 6 gives -7.5 and so -8; this relies on
    // the default floating-point rounding mode.
    return static_cast<int>(std::nearbyint(-(step * static_cast<float>(i))));
}

RgbColor Offset(RgbColor col, const std::array<int, 3> &offsets)
{
    const ColorChannels c = SplitColor(col);
    return RgbCapped(c.red + offsets[0], c.green + offsets[1], c.blue + offsets[2]);
}

RgbColor Brighten(RgbColor col, int d)
{
    return Offset(col, {d, d, d});
}

} // namespace

// Keeps references to all four arguments, so each must outlive the painter.
FacePainter::FacePainter(QImage &image, const QPalette &palette, const ButtonLook &look,
                         ColorValue &surfaceBack)
    : m_image(image), m_palette(palette), m_look(look), m_surfaceBack(surfaceBack)
{
}

int FacePainter::W() const
{
    return LogicalSize(m_image).width();
}

int FacePainter::H() const
{
    return LogicalSize(m_image).height();
}

RgbColor FacePainter::Translate(ColorValue value) const
{
    return TranslateColor(value, m_palette);
}

void FacePainter::Frame(const EdgeRect &rect, ColorValue value)
{
    DrawRect(m_image, rect, value, false, m_palette);
}

void FacePainter::Fill(const EdgeRect &rect, ColorValue value)
{
    DrawRect(m_image, rect, value, true, m_palette);
}

void FacePainter::Line(int x1, int y1, int x2, int y2, RgbColor col)
{
    DrawLine(m_image, x1, y1, x2, y2, col);
}

void FacePainter::Dot(int x, int y, ColorValue value)
{
    Fill({x, y, x + 1, y + 1}, value);
}

void FacePainter::CornerDots(ColorValue value)
{
    Dot(1, 1, value);
    Dot(1, H() - 2, value);
    Dot(W() - 2, 1, value);
    Dot(W() - 2, H() - 2, value);
}

// Stores the value untranslated, so Base() resolves a system colour against the palette afresh,
// even on a later repaint that fills nothing.
void FacePainter::SetBackground(ColorValue value)
{
    m_surfaceBack = value;
    Fill({0, 0, W(), H()}, value);
}

RgbColor FacePainter::Base() const
{
    return Translate(m_surfaceBack);
}

void FacePainter::CopyParentBackground()
{
    if (m_look.parentPicture.isNull())
        return;
    // The source rectangle is in the picture's own pixels.
    const qreal ratio = m_look.parentPicture.devicePixelRatio();
    QPainter painter(&m_image);
    // Source mode overwrites the pixels, alpha included, instead of blending with what the image
    // held.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // At ratio 2, a button of 80 × 24 placed at (10, 5) takes the source block at (20, 10) sized
    // 160 × 48.
    painter.drawImage(QPointF(0, 0), m_look.parentPicture,
                      QRectF(QPointF(m_look.positionInParent) * ratio,
                             QSizeF(LogicalSize(m_image)) * ratio));
}

void FacePainter::PaintBackground()
{
    const ButtonLook &look = m_look;
    // PaintXPFace fills the whole image itself, so anything painted here would be covered.
    if (look.buttonStyle == Style::XP)
        return;
    if (look.buttonStyle == Style::ColourChanging) {
        // The hover or pressed fill below covers this one, and each SetBackground replaces the
        // recorded colour, so the last fill is the one Base() sees.
        if (look.isPressed || !look.transparentBG)
            SetBackground(look.backColor);
        else
            CopyParentBackground();
        // The built-in colours come from the desktop's highlight, which a
        // dark theme makes light: they are kept apart from the caption.
        const RgbColor highlight = Translate(SystemColor(SysColor::Highlight));
        const RgbColor caption = Translate(look.foreColor);
        if (look.isOver && !look.isPressed)
            SetBackground(look.xpDefaultColors ? LegibleBehind(Offset(highlight, HoverOffsets), caption)
                                               : look.xpColorHover);
        if (look.isPressed)
            SetBackground(look.xpDefaultColors ? LegibleBehind(Offset(highlight, PressedOffsets), caption)
                                               : look.xpColorPressed);
        return;
    }
    if (look.transparentBG)
        CopyParentBackground();
}

void FacePainter::RaisedFrame()
{
    Frame({0, 0, W(), H()}, SystemColor(SysColor::ButtonShadow));
    // One larger than the image, so its right and bottom edges fall outside: only the top and left
    // turn light, and the shadow stays at the other two sides.
    Frame({0, 0, W() + 1, H() + 1}, SystemColor(SysColor::Highlight3D));
}

void FacePainter::SunkenFrame()
{
    Frame({0, 0, W(), H()}, SystemColor(SysColor::Highlight3D));
    Frame({0, 0, W() + 1, H() + 1}, SystemColor(SysColor::ButtonShadow));
}

void FacePainter::RaisedBorder()
{
    if (m_look.bevel >= MinBevelRings)
        DrawRaisedBevel(Base(), m_look.bevel, m_look.bevelDepth);
    else
        RaisedFrame();
}

void FacePainter::PaintBorder()
{
    const ButtonLook &look = m_look;
    // Without userMode, ColourChanging gets its background again and no frame; styles other than
    // it and XP look raised whatever the press and hover flags say.
    if (!look.userMode) {
        if (look.buttonStyle == Style::XP)
            PaintXPFace(false, false);
        else if (look.buttonStyle == Style::ColourChanging)
            PaintBackground();
        else
            RaisedBorder();
        return;
    }
    if (look.buttonStyle == Style::ColourChanging) {
        if (look.isOver || look.xpShowBorderAlways)
            Frame({0, 0, W(), H()}, look.foreColor);
        return;
    }
    if (look.buttonStyle == Style::XP) {
        if (look.isPressed)
            PaintXPFace(true, false);
        if (look.isOver && !look.isPressed)
            PaintXPFace(false, true);
        if (!look.isOver && !look.isPressed)
            PaintXPFace(false, false);
        return;
    }
    if (look.isPressed) {
        if (look.bevel >= MinBevelRings)
            DrawSunkenBevel(Base(), look.bevel, look.bevelDepth);
        else
            SunkenFrame();
    }
    if (look.isOver && !look.isPressed)
        RaisedBorder();
    if (!look.isOver && !look.isPressed && look.buttonStyle == Style::Raised)
        RaisedBorder();
    // Drawn last, over the border above: a default button gets it in any state, a merely focused
    // one only when Raised and not pressed.
    if (look.isDefault || (look.hasFocus && look.buttonStyle == Style::Raised && !look.isPressed))
        DrawDefaultFrame();
}

void FacePainter::DrawDefaultFrame()
{
    if (m_look.bevel >= MinBevelRings) {
        DrawRaisedBevel(Base(), m_look.bevel, m_look.bevelDepth + DefaultFrameExtraDepth);
        return;
    }
    // One smaller than the image, so the shadow's right and bottom lines lie at W - 2 and H - 2;
    // the next frame covers its top and left.
    Frame({0, 0, W() - 1, H() - 1}, SystemColor(SysColor::ButtonShadow));
    Frame({0, 0, W() + 1, H() + 1}, SystemColor(SysColor::Highlight3D));
}

// Draws rings + 1 nested frames from the inside out, each stepped once more from base, so the
// outermost differs most: 2 rings at depth 10 are shifted by -10, -20 and -30. The second pass
// starts again from base and lays light lines over the top and left sides only.
void FacePainter::DrawRaisedBevel(RgbColor base, int rings, int depth)
{
    RgbColor col = base;
    for (int k = rings; k >= 0; --k) {
        col = ShiftColor(col, -depth);
        Frame({k, k, W() - k, H() - k}, col);
    }
    col = base;
    for (int k = rings; k >= 0; --k) {
        col = Brighten(col, depth);
        Line(k, k, W() - k - 1, k, col);
        Line(k, k, k, H() - k - 1, col);
    }
}

// The raised bevel with light and dark exchanged: light frames first, then dark lines over the top
// and left.
void FacePainter::DrawSunkenBevel(RgbColor base, int rings, int depth)
{
    RgbColor col = base;
    for (int k = rings; k >= 0; --k) {
        col = Brighten(col, depth);
        Frame({k, k, W() - k, H() - k}, col);
    }
    col = base;
    for (int k = rings; k >= 0; --k) {
        col = ShiftColor(col, -depth);
        Line(k, k, W() - k - 1, k, col);
        Line(k, k, k, H() - k - 1, col);
    }
}

// Paints in layers: fill, gradient, outer frame, corner dots, then edge or ring lines. A disabled
// button stops after a flat face, whatever the arguments, and a pressed one ignores hoverRing and
// shows no focus ring.
void FacePainter::PaintXPFace(bool pressed, bool hoverRing)
{
    const ButtonLook &look = m_look;
    const int w = W();
    const int h = H();
    auto lines = [this, w, h](const auto &table, RgbColor from) {
        for (const FaceLine &l : table)
            Line(Anchored(l.x1, w), Anchored(l.y1, h), Anchored(l.x2, w), Anchored(l.y2, h),
                 ShiftColor(from, l.step));
    };
    const ColorValue darkShadow = SystemColor(SysColor::DarkShadow3D);
    const EdgeRect ring{1, 2, w - 1, h - 2};

    Fill({0, 0, w, h}, look.backColor);
    if (!look.enabled) {
        const RgbColor e = ShiftColor(Translate(look.backColor), FaceBrightening);
        Fill({0, 0, w, h}, ShiftColor(e, DisabledFill));
        Frame({0, 0, w, h}, ShiftColor(e, DisabledFrame));
        CornerDots(ShiftColor(e, DisabledCorners));
        return;
    }
    const ColorValue focusRing = look.xpDefaultColors ? DefaultFocusRing : look.xpColorPressed;
    const ColorValue hoverRingColor = look.xpDefaultColors ? DefaultHoverRing : look.xpColorHover;

    // A face brightened from the desktop's button colour can come out too
    // close to the desktop's button text; a colour set on the button is
    // painted as set.
    const bool fromPalette = IsSystemColor(look.backColor);
    // Dividing depth by h and multiplying by h again gives the shift at the gradient's far end,
    // -25 for the normal face, so legibility is judged at both ends of the run.
    auto legible = [&](RgbColor start, float depth) {
        return fromPalette ? LegibleGradientStart(start, GradientShift(depth / static_cast<float>(h), h),
                                                  Translate(look.foreColor))
                           : start;
    };
    if (!pressed) {
        const RgbColor s =
            legible(ShiftColor(Translate(look.backColor), FaceBrightening), NormalGradientDepth);
        const float step = NormalGradientDepth / static_cast<float>(h);
        // Row 0 is left out because the frame drawn next covers it. At height 20 the shift goes
        // from -1 in row 1 to -24 in row 19.
        for (int i = 1; i <= h; ++i)
            Line(0, i, w, i, ShiftColor(s, GradientShift(step, i)));
        Frame({0, 0, w, h}, darkShadow);
        CornerDots(darkShadow);
        if (look.hasFocus) {
            Frame(ring, focusRing);
            lines(FocusRingLines, Translate(focusRing));
        } else {
            lines(NormalEdgeLines, s);
        }
        // Comes after the focus ring and uses the same rectangle, so on a focused button the hover
        // colour replaces the ring's frame.
        if (hoverRing) {
            Frame(ring, hoverRingColor);
            lines(HoverRingLines, Translate(hoverRingColor));
        }
        return;
    }
    const RgbColor f = legible(
        ShiftColor(ShiftColor(Translate(look.backColor), FaceBrightening), PressedDarkening),
        PressedGradientDepth);
    const float step = PressedGradientDepth / static_cast<float>(h);
    // Runs from the bottom up, the reverse of the normal face: at height 30 the bottom row gets
    // shift 0 and the top row -15, so the pressed face is darkest at the top.
    for (int i = 1; i <= h; ++i)
        Line(0, h - i, w, h - i, ShiftColor(f, GradientShift(step, i)));
    Frame({0, 0, w, h}, darkShadow);
    CornerDots(darkShadow);
    lines(PressedEdgeLines, f);
}

} // namespace quillmoor
