#pragma once

#include "EdgeRect.h"

#include <QSize>

#include <cstdint>
#include <functional>

namespace quillmoor {

// The distance of the content from each edge, and between picture and caption.
constexpr int ContentInset = 4;
constexpr int PictureCaptionGap = 4;
// Picture sizes beyond this are laid out as this (they are never drawn).
constexpr int MaxLaidOutPictureSide = 1 << 20;

struct ContentRects
{
    EdgeRect content;
    EdgeRect picture;
    EdgeRect caption;
};

struct ContentLayoutInput
{
    int width = 0;
    int height = 0;
    bool hasPicture = false;
    bool hasCaption = false;
    std::int32_t picturePosition = 1;
    int pictureWidth = 32;
    int pictureHeight = 32;
};

// The size of the caption wrapped to fit the given rectangle's width.
using CaptionMeasure = std::function<QSize(const EdgeRect &)>;

// Places picture and caption inside the border. Rectangles the layout does
// not touch keep their values from `previous`.
ContentRects LayoutContent(const ContentLayoutInput &in, const ContentRects &previous,
                           const CaptionMeasure &measure);

} // namespace quillmoor
