#pragma once

#include <QImage>
#include <QSize>

#include <cmath>

namespace quillmoor {

// A button image holds device pixels: on a screen scaled by a ratio r, each
// logical pixel (the unit of all the button's drawing) is about r × r of
// them. Logical edge e lies at device edge round(e × r), so that neighbouring
// blocks meet without gaps; at ratio 1 the two are one.

inline int DeviceEdge(qreal ratio, int logical)
{
    return static_cast<int>(std::lround(logical * ratio));
}

// The image's size in logical pixels.
inline QSize LogicalSize(const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    if (ratio == 1.0)
        return image.size();
    return {static_cast<int>(std::lround(image.width() / ratio)),
            static_cast<int>(std::lround(image.height() / ratio))};
}

// An image of width × height logical pixels at the ratio; its pixels are
// not filled.
inline QImage DeviceImage(int width, int height, qreal ratio, QImage::Format format)
{
    QImage image(DeviceEdge(ratio, width), DeviceEdge(ratio, height), format);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace quillmoor
