/*
 * Works out where a button's picture and caption go inside its content area, the button's size
 * less ContentInset on each side. The caller supplies the function that measures the caption. When
 * both parts are present they are centred as one block along the axis the picture position picks,
 * and each is centred by itself on the other axis.
 */
#include "ContentLayout.h"

#include "ButtonLook.h"

#include <algorithm>

namespace quillmoor {

namespace {

// Stored settings may hold any picture size. A picture this large is never
// drawn; bounding the sizes keeps the sums below from overflowing.
int Bounded(int side)
{
    // Negative sizes are bounded as well, not raised to zero.
    return std::clamp(side, -MaxLaidOutPictureSide, MaxLaidOutPictureSide);
}

EdgeRect Sized(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// The caption wrapped in the content's width and centred in it.
EdgeRect MeasureCaption(const EdgeRect &content, const CaptionMeasure &measure)
{
    const QSize size = measure(content);
    return Sized(content.left + (content.Width() - size.width()) / 2,
                 content.top + (content.Height() - size.height()) / 2, size.width(),
                 size.height());
}

} // namespace

ContentRects LayoutContent(const ContentLayoutInput &in, const ContentRects &previous,
                           const CaptionMeasure &measure)
{
    // A part that is not laid out keeps its previous rectangle instead of an empty one, so a
    // rectangle alone does not tell whether its part is present.
    ContentRects out = previous;
    const EdgeRect content{ContentInset, ContentInset, in.width - ContentInset,
                           in.height - ContentInset};
    out.content = content;
    const int left = content.left;
    const int top = content.top;
    const int cw = content.Width();
    const int ch = content.Height();
    const int pw = Bounded(in.pictureWidth);
    const int ph = Bounded(in.pictureHeight);

    if (!in.hasPicture) {
        out.caption = MeasureCaption(content, measure);
        return out;
    }
    if (!in.hasCaption) {
        out.picture = Sized(left + (cw - pw) / 2, top + (ch - ph) / 2, pw, ph);
        return out;
    }
    // Measured against the full content width, with nothing taken off for the picture. The cases
    // below keep this size and replace the position.
    out.caption = MeasureCaption(content, measure);
    const int tw = out.caption.Width();
    const int th = out.caption.Height();
    switch (in.picturePosition) {
    case PicturePlace::Left:
        // With a content width of 100, a picture 32 wide, a caption 40 wide and a gap of, say, 4,
        // the block is 76 wide: the picture starts 12 in and the caption 48 in.
        out.picture = Sized(left + (cw - (pw + PictureCaptionGap + tw)) / 2, top + (ch - ph) / 2,
                            pw, ph);
        out.caption = Sized(out.picture.right + PictureCaptionGap, top + (ch - th) / 2, tw, th);
        break;
    case PicturePlace::Right:
        out.caption = Sized(left + (cw - (pw + PictureCaptionGap + tw)) / 2, top + (ch - th) / 2,
                            tw, th);
        out.picture = Sized(out.caption.right + PictureCaptionGap, top + (ch - ph) / 2, pw, ph);
        break;
    case PicturePlace::Above:
        out.picture = Sized(left + (cw - pw) / 2, top + (ch - (ph + PictureCaptionGap + th)) / 2,
                            pw, ph);
        out.caption = Sized(left + (cw - tw) / 2, out.picture.bottom + PictureCaptionGap, tw, th);
        break;
    case PicturePlace::Below:
        out.caption = Sized(left + (cw - tw) / 2, top + (ch - (ph + PictureCaptionGap + th)) / 2,
                            tw, th);
        out.picture = Sized(left + (cw - pw) / 2, out.caption.bottom + PictureCaptionGap, pw, ph);
        break;
    // An unknown position leaves the caption centred and the picture where it was before.
    default:
        break;
    }
    return out;
}

} // namespace quillmoor
