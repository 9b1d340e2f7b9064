#include "ContentPainter.h"

#include "DevicePixels.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace quillmoor {

namespace {

constexpr int CaptionMargin = 1;
// Tall enough that measuring never runs out of room below.
constexpr int MeasureHeight = 1 << 16;
constexpr int CaptionFlags =
    Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;

// Style 2 lifts the picture under the pointer; other styles press it down.
constexpr int HoverLift = -3;
constexpr int PressedShift = 1;
constexpr int EmbossShift = 1;

constexpr RgbColor SilhouetteColor = Rgb(146, 146, 146);
constexpr QRgb White = 0xFFFF'FFFF;
constexpr QRgb Black = 0xFF00'0000;
// An icon pixel at least this opaque belongs to the icon's shape.
constexpr int OpaqueAlpha = 128;
constexpr int EtchedGreyLimit = 192;
// Larger pictures are not drawn, so that stored settings cannot make the
// button allocate without bound.
constexpr int MaxPictureSide = 4096;

bool DrawableSize(int width, int height)
{
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide;
}

QImage FreshImage(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(fill);
    return image;
}

// Stretched to width × height logical pixels at the ratio: straight from the
// picture's own pixels to the device's, so that a picture shows all the
// detail the screen can.
QImage Stretched(const QImage &image, int width, int height, qreal ratio)
{
    QImage stretched = image.scaled(DeviceEdge(ratio, width), DeviceEdge(ratio, height),
                                    Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretched.setDevicePixelRatio(ratio);
    return stretched;
}

// Draws src at its own size at (0, 0) of dest; what does not fit is cut off.
void CopyInto(QImage &dest, const QImage &src)
{
    QPainter painter(&dest);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), src);
}

RgbColor RgbOf(QRgb pixel)
{
    return Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

QRect ToQRect(const EdgeRect &rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// Paints the ink pixels of src onto dest at `at` (logical) in one colour;
// the rest of dest stays as it was. Both images have the same ratio.
template <class IsInk>
void DrawInk(QImage &dest, const QImage &src, QPoint at, QRgb col, IsInk isInk)
{
    const qreal ratio = dest.devicePixelRatio();
    const QPoint to(DeviceEdge(ratio, at.x()), DeviceEdge(ratio, at.y()));
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (isInk(src.pixel(x, y)) && dest.rect().contains(to.x() + x, to.y() + y))
                dest.setPixel(to.x() + x, to.y() + y, col);
}

// The system's etched look: the shape in the 3D highlight one pixel down and
// right, and in the button shadow over it.
template <class IsInk>
void DrawEtched(QImage &dest, const QImage &src, QPoint at, const QPalette &palette, IsInk isInk)
{
    const QRgb light = ToQColor(TranslateColor(SystemColor(SysColor::Highlight3D), palette)).rgb();
    const QRgb shadow = ToQColor(TranslateColor(SystemColor(SysColor::ButtonShadow), palette)).rgb();
    DrawInk(dest, src, at + QPoint(EmbossShift, EmbossShift), light, isInk);
    DrawInk(dest, src, at, shadow, isInk);
}

bool NotWhite(QRgb pixel)
{
    return (pixel & 0x00FF'FFFF) != 0x00FF'FFFF;
}

bool Opaque(QRgb pixel)
{
    return qAlpha(pixel) >= OpaqueAlpha;
}

// The etched look keeps a picture's darker parts only, so that its light
// details stay visible as gaps instead of one grey block.
bool DarkPart(QRgb pixel)
{
    return qGray(pixel) < EtchedGreyLimit;
}

bool OpaqueDarkPart(QRgb pixel)
{
    return Opaque(pixel) && DarkPart(pixel);
}

} // namespace

ContentPainter::ContentPainter(QImage &image, const QPalette &palette, const QFont &font,
                               const ButtonLook &look)
    : m_image(image), m_palette(palette), m_font(font), m_look(look)
{
}

QSize ContentPainter::MeasureCaption(const EdgeRect &rect) const
{
    const QFontMetrics metrics(m_font, &m_image);
    const int width = std::max(rect.Width() - 2 * CaptionMargin, 0);
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, width, MeasureHeight), CaptionFlags, m_look.caption);
    return {bounds.width() + 2 * CaptionMargin, bounds.height()};
}

void ContentPainter::DrawPicture(const EdgeRect &pictureRect)
{
    const ButtonLook &look = m_look;
    if (!look.picture)
        return;
    const bool lifted =
        look.isOver && !look.isPressed && look.buttonStyle == Style::ColourChanging;
    int offset = 0;
    if (lifted)
        offset = HoverLift;
    else if (look.isPressed && look.buttonStyle != Style::ColourChanging)
        offset = PressedShift;
    const EdgeRect moved = pictureRect.Offset(offset);

    const auto draw = [this](PictureMode mode, const EdgeRect &rect) {
        if (m_look.picture->Kind() == PictureKind::Bitmap)
            DrawBitmapPicture(mode, rect);
        else if (m_look.picture->Kind() == PictureKind::Icon)
            DrawIconPicture(mode, rect);
    };
    if (!look.enabled) {
        draw(PictureMode::Disabled, moved);
        return;
    }
    // A grey copy stays where the lifted picture rests.
    if (lifted)
        draw(PictureMode::Shadow, pictureRect);
    draw(PictureMode::Normal, moved);
}

void ContentPainter::DrawBitmapPicture(PictureMode mode, const EdgeRect &rect)
{
    const int w0 = m_look.originalPicSizeW;
    const int h0 = m_look.originalPicSizeH;
    const int pw = m_look.pictureWidth;
    const int ph = m_look.pictureHeight;
    if (!DrawableSize(w0, h0) || !DrawableSize(pw, ph))
        return;
    const QImage &picture = m_look.picture->Image();
    const QPoint at(rect.left, rect.top);

    if (mode == PictureMode::Normal) {
        QImage natural = FreshImage(w0, h0, Black);
        CopyInto(natural, picture);
        const QImage scaled = Stretched(natural, pw, ph, m_image.devicePixelRatio());
        TransparentBlit(m_image, m_image, scaled, 0, 0, pw, ph, at.x(), at.y(), m_look.maskColor);
        return;
    }
    // Mask-colour pixels turn white, and white is what the looks leave out.
    QImage natural = FreshImage(w0, h0, White);
    TransparentBlit(natural, natural, picture, 0, 0, w0, h0, 0, 0, m_look.maskColor);
    const QImage scaled = Stretched(natural, pw, ph, m_image.devicePixelRatio());
    if (mode == PictureMode::Shadow)
        DrawInk(m_image, scaled, at, ToQColor(SilhouetteColor).rgb(), NotWhite);
    else
        DrawEtched(m_image, scaled, at, m_palette, DarkPart);
}

void ContentPainter::DrawIconPicture(PictureMode mode, const EdgeRect &rect)
{
    const int w0 = m_look.originalPicSizeW;
    const int h0 = m_look.originalPicSizeH;
    if (!DrawableSize(w0, h0) || !DrawableSize(rect.Width(), rect.Height()))
        return;
    const QImage &icon = m_look.picture->Image();

    if (mode == PictureMode::Normal) {
        QPainter painter(&m_image);
        painter.drawImage(ToQRect(rect), icon, QRect(0, 0, w0, h0));
        return;
    }
    // Drawn on black, and the black around the shape is left out afterwards.
    QImage natural = FreshImage(w0, h0, Black);
    if (mode == PictureMode::Shadow)
        DrawInk(natural, icon, {0, 0}, ToQColor(SilhouetteColor).rgb(), Opaque);
    else
        DrawEtched(natural, icon, {0, 0}, m_palette, OpaqueDarkPart);
    const QImage scaled = Stretched(natural, rect.Width(), rect.Height(), m_image.devicePixelRatio());
    TransparentBlit(m_image, m_image, scaled, 0, 0, m_look.pictureWidth, m_look.pictureHeight,
                    rect.left, rect.top, 0);
}

void ContentPainter::TransparentBlit(QImage &dest, const QImage &ref, const QImage &src, int sx,
                                     int sy, int sr, int sb, int dx, int dy, ColorValue mask)
{
    const int width = static_cast<std::int16_t>(sr - sx);
    const int height = static_cast<std::int16_t>(sb - sy);
    // The block in device pixels; the three images have dest's ratio.
    const qreal ratio = dest.devicePixelRatio();
    const QPoint to(DeviceEdge(ratio, dx), DeviceEdge(ratio, dy));
    const QPoint from(DeviceEdge(ratio, sx), DeviceEdge(ratio, sy));
    // Only the part that lands inside dest and comes from inside src.
    const QRect block = QRect(to.x(), to.y(), DeviceEdge(ratio, dx + width) - to.x(),
                              DeviceEdge(ratio, dy + height) - to.y())
                            .intersected(dest.rect())
                            .intersected(src.rect().translated(to - from));
    // Each pixel reads ref only where it writes dest, so the two may be one
    // image.
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            QRgb pixel = src.pixel(x - to.x() + from.x(), y - to.y() + from.y());
            if (RgbOf(pixel) == mask)
                pixel = ref.rect().contains(x, y) ? ref.pixel(x, y) : Black;
            dest.setPixel(x, y, pixel | Black);
        }
    }
}

void ContentPainter::DrawText(const EdgeRect &rect, RgbColor col)
{
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(ToQColor(col));
    painter.setClipRect(ToQRect(rect));
    painter.drawText(QRect(rect.left + CaptionMargin, rect.top, rect.Width() - 2 * CaptionMargin,
                           rect.Height()),
                     CaptionFlags, m_look.caption);
}

void ContentPainter::DrawCaption(const EdgeRect &captionRect)
{
    const ButtonLook &look = m_look;
    if (look.caption.isEmpty())
        return;
    EdgeRect rect = captionRect;
    if (look.isPressed && look.buttonStyle != Style::ColourChanging)
        rect = rect.Offset(PressedShift);
    if (look.enabled) {
        DrawText(rect, TranslateColor(look.foreColor, m_palette));
        return;
    }
    DrawText(rect.Offset(EmbossShift), TranslateColor(SystemColor(SysColor::Highlight3D), m_palette));
    DrawText(rect, TranslateColor(SystemColor(SysColor::ButtonShadow), m_palette));
}

} // namespace quillmoor
