#pragma once

#include "ButtonLook.h"
#include "ContentLayout.h"
#include "EdgeRect.h"

#include <QFont>
#include <QSize>

class QImage;
class QPalette;

namespace quillmoor {

// Draws a button's picture and caption into its image.
class ContentPainter
{
public:
    ContentPainter(QImage &image, const QPalette &palette, const QFont &font,
                   const ButtonLook &look);

    // The caption's size when wrapped at word boundaries to the rectangle's
    // width, its margins included; a word longer than the width overhangs.
    QSize MeasureCaption(const EdgeRect &rect) const;

    // Draws nothing for an unset picture or one that is neither bitmap nor icon.
    void DrawPicture(const EdgeRect &pictureRect);
    // Draws nothing for an empty caption.
    void DrawCaption(const EdgeRect &captionRect);

    // Copies the block (sx, sy)-(sr, sb) of src to dest at (dx, dy), except
    // the pixels equal to mask, where dest gets what ref shows at that place.
    // Pixels outside any of the three images are skipped. Coordinates are
    // logical; the three images have the same device pixel ratio.
    static void TransparentBlit(QImage &dest, const QImage &ref, const QImage &src, int sx,
                                int sy, int sr, int sb, int dx, int dy, ColorValue mask);

private:
    enum class PictureMode { Normal, Disabled, Shadow };

    void DrawBitmapPicture(PictureMode mode, const EdgeRect &rect);
    void DrawIconPicture(PictureMode mode, const EdgeRect &rect);
    void DrawText(const EdgeRect &rect, RgbColor col);

    QImage &m_image;
    const QPalette &m_palette;
    QFont m_font;
    const ButtonLook &m_look;
};

} // namespace quillmoor
