#include "ButtonFace.h"

#include "ContentPainter.h"
#include "DevicePixels.h"
#include "FacePainter.h"
#include "PixelDrawing.h"
#include "RoundRegion.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {

constexpr double InchesPerMeter = 1.0 / 0.0254;

} // namespace

ButtonFace::ButtonFace(QWidget *parent) : ButtonProperties(parent)
{
    // The image covers every pixel, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ButtonFace::HandleResize()
{
    if (width() < MinSide)
        resize(MinSide, height());
    if (height() < MinSide)
        resize(width(), MinSide);
    m_focusRect = {FocusInset, FocusInset, width() - FocusInset, height() - FocusInset};
    // Other styles get the plain outline back, so that an old clipped one
    // cannot cut into a button that has grown since.
    if (ButtonStyle() == Style::XP)
        setMask(RoundRegion(width(), height()));
    else
        clearMask();
    Refresh();
}

ButtonLook ButtonFace::Look() const
{
    ButtonLook look = PropertyLook();
    look.hasFocus = m_hasFocus;
    look.isPressed = m_isPressed;
    look.isOver = m_isOver;
    // A parent's background picture is its tiled background image, if any.
    if (const QWidget *parent = parentWidget()) {
        const QBrush brush = parent->palette().brush(parent->backgroundRole());
        if (brush.style() == Qt::TexturePattern)
            look.parentPicture = brush.textureImage();
        look.positionInParent = pos();
    }
    return look;
}

qreal ButtonFace::DeviceRatio() const
{
    // Below 1 a logical pixel would have no device pixel of its own.
    return std::max(devicePixelRatioF(), 1.0);
}

void ButtonFace::Refresh()
{
    Render();
    update();
}

void ButtonFace::Render()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    const qreal ratio = DeviceRatio();
    if (LogicalSize(m_image) != QSize(w, h) || m_image.devicePixelRatio() != ratio) {
        m_image = DeviceImage(w, h, ratio, QImage::Format_RGB32);
        if (m_image.isNull())
            return;
        // Captions come out in the same size as in the button's other widgets.
        m_image.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() * InchesPerMeter)));
        m_image.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() * InchesPerMeter)));
    }
    const ButtonLook look = Look();
    const QPalette colours = palette();

    DrawRect(m_image, {0, 0, w, h}, m_surfaceBack, true, colours);
    FacePainter face(m_image, colours, look, m_surfaceBack);
    face.PaintBackground();
    if (look.buttonStyle != Style::Borderless)
        face.PaintBorder();

    ContentPainter content(m_image, colours, font(), look);
    const ContentLayoutInput layout{w,
                                    h,
                                    look.picture.has_value(),
                                    !look.caption.isEmpty(),
                                    look.picturePosition,
                                    look.pictureWidth,
                                    look.pictureHeight};
    m_rects = LayoutContent(layout, m_rects,
                            [&content](const EdgeRect &rect) { return content.MeasureCaption(rect); });
    content.DrawPicture(m_rects.picture);
    if (look.hasFocus && look.showFocusRect && look.buttonStyle != Style::XP)
        DrawFocusRect(m_image, m_focusRect);
    content.DrawCaption(m_rects.caption);
}

void ButtonFace::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another scale: the image is painted afresh for it.
    if (m_image.devicePixelRatio() != DeviceRatio())
        Render();
    // Qt clips to the area to repaint.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
}

void ButtonFace::resizeEvent(QResizeEvent *event)
{
    ButtonProperties::resizeEvent(event);
    HandleResize();
}

void ButtonFace::changeEvent(QEvent *event)
{
    ButtonProperties::changeEvent(event);
    // The enabled state and the theme's colours are part of the look.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        Refresh();
}

} // namespace quillmoor
