#pragma once

#include "ButtonLook.h"
#include "EdgeRect.h"

class QImage;
class QPalette;

namespace quillmoor {

// Paints a button's background and border, the whole XP-style face
// included, through DrawLine and DrawRect only.
class FacePainter
{
public:
    // surfaceBack is the surface's background colour, which painting may
    // change and which lasts from one repaint to the next.
    FacePainter(QImage &image, const QPalette &palette, const ButtonLook &look,
                ColorValue &surfaceBack);

    void PaintBackground();
    void PaintBorder();
    void PaintXPFace(bool pressed, bool hoverRing);
    void DrawRaisedBevel(RgbColor base, int rings, int depth);
    void DrawSunkenBevel(RgbColor base, int rings, int depth);
    void DrawDefaultFrame();

private:
    int W() const;
    int H() const;
    RgbColor Translate(ColorValue value) const;
    void Frame(const EdgeRect &rect, ColorValue value);
    void Fill(const EdgeRect &rect, ColorValue value);
    void Line(int x1, int y1, int x2, int y2, RgbColor col);
    void Dot(int x, int y, ColorValue value);
    void CornerDots(ColorValue value);
    void SetBackground(ColorValue value);
    void CopyParentBackground();
    void RaisedFrame();
    void SunkenFrame();
    void RaisedBorder();
    RgbColor Base() const;

    QImage &m_image;
    const QPalette &m_palette;
    const ButtonLook &m_look;
    ColorValue &m_surfaceBack;
};

} // namespace quillmoor
