#pragma once

#include "ButtonProperties.h"
#include "ContentLayout.h"
#include "EdgeRect.h"

#include <QImage>

namespace quillmoor {

// The styled button's painting: every Refresh redraws an off-screen image
// whole, and the widget only ever shows that image. The image has the
// screen's device pixels, so that the caption and the picture are sharp on a
// scaled screen; the face's lines are drawn in logical pixels, each a block.
class ButtonFace : public ButtonProperties
{
    Q_OBJECT

public:
    // Below this many pixels a side is widened to it.
    static constexpr int MinSide = 10;
    static constexpr int FocusInset = 4;

    explicit ButtonFace(QWidget *parent = nullptr);

    void Refresh() override;

    // What the button shows, in device pixels; null until the first repaint.
    const QImage &Image() const { return m_image; }

protected:
    void HandleResize() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    // The input state the painting reads.
    bool m_hasFocus = false;
    bool m_isPressed = false;
    bool m_isOver = false;

private:
    ButtonLook Look() const;
    qreal DeviceRatio() const;
    // Redraws the image without asking for the widget to be repainted.
    void Render();

    QImage m_image;
    ContentRects m_rects;
    EdgeRect m_focusRect;
};

} // namespace quillmoor
