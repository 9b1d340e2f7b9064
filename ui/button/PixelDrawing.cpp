#include "PixelDrawing.h"

#include "DevicePixels.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace quillmoor {

namespace {

constexpr QRgb InvertMask = 0x00FF'FFFF;

// Calls paint(y, from, to) for each device row of the logical rectangle's
// part inside the image, with the row's device pixels from <= x < to. The
// rectangle is clipped first, so that far-off edges cost nothing.
template <class Paint>
void ForEachDeviceRow(const QImage &image, const EdgeRect &rect, Paint paint)
{
    const QSize logical = LogicalSize(image);
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, logical.width());
    const int bottom = std::min(rect.bottom, logical.height());
    if (left >= right || top >= bottom)
        return;
    const qreal ratio = image.devicePixelRatio();
    const int deviceLeft = DeviceEdge(ratio, left);
    const int deviceRight = std::min(DeviceEdge(ratio, right), image.width());
    const int deviceBottom = std::min(DeviceEdge(ratio, bottom), image.height());
    if (deviceLeft >= deviceRight)
        return;
    for (int y = DeviceEdge(ratio, top); y < deviceBottom; ++y)
        paint(y, deviceLeft, deviceRight);
}

// Calls paint(x, y) for each device pixel of the logical rectangle's part
// inside the image.
template <class Paint>
void ForEachDevicePixel(QImage &image, const EdgeRect &rect, Paint paint)
{
    ForEachDeviceRow(image, rect, [&paint](int y, int from, int to) {
        for (int x = from; x < to; ++x)
            paint(x, y);
    });
}

void FillClipped(QImage &image, const EdgeRect &rect, QRgb pixel)
{
    // The faces are 32-bit images: their rows are filled as runs of words,
    // each word what setPixel would store (RGB32 keeps its alpha at 255).
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32) {
        ForEachDevicePixel(image, rect, [&image, pixel](int x, int y) { image.setPixel(x, y, pixel); });
        return;
    }
    const QRgb word = format == QImage::Format_RGB32 ? 0xFF00'0000 | pixel : pixel;
    ForEachDeviceRow(image, rect, [&image, word](int y, int from, int to) {
        QRgb *const row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row + from, row + to, word);
    });
}

void Plot(QImage &image, int x, int y, QRgb pixel)
{
    FillClipped(image, {x, y, x + 1, y + 1}, pixel);
}

void Invert(QImage &image, int x, int y)
{
    ForEachDevicePixel(image, {x, y, x + 1, y + 1},
                       [&image](int dx, int dy) { image.setPixel(dx, dy, image.pixel(dx, dy) ^ InvertMask); });
}

} // namespace

void DrawLine(QImage &image, int x1, int y1, int x2, int y2, RgbColor col)
{
    const QRgb pixel = ToQColor(col).rgb();
    // Level and upright lines, the only ones the button draws, are clipped
    // first, so that far-off end points cost nothing.
    if (y1 == y2) {
        const int from = x1 < x2 ? x1 : x2 + 1;
        const int to = x1 < x2 ? x2 : x1 + 1;
        FillClipped(image, {from, y1, to, y1 + 1}, pixel);
        return;
    }
    if (x1 == x2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        const int to = y1 < y2 ? y2 : y1 + 1;
        FillClipped(image, {x1, from, x1 + 1, to}, pixel);
        return;
    }
    // Bresenham; the loop ends before plotting the end point.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        Plot(image, x, y, pixel);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void DrawRect(QImage &image, const EdgeRect &rect, ColorValue value, bool fill,
              const QPalette &palette)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const QRgb pixel = ToQColor(TranslateColor(value, palette)).rgb();
    if (fill) {
        FillClipped(image, rect, pixel);
        return;
    }
    FillClipped(image, {rect.left, rect.top, rect.right, rect.top + 1}, pixel);
    FillClipped(image, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, pixel);
    FillClipped(image, {rect.left, rect.top, rect.left + 1, rect.bottom}, pixel);
    FillClipped(image, {rect.right - 1, rect.top, rect.right, rect.bottom}, pixel);
}

void DrawFocusRect(QImage &image, const EdgeRect &rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // Walk the outline once, so that no corner is inverted twice.
    auto dotted = [&image](int x, int y) {
        if ((x + y) % 2 == 0)
            Invert(image, x, y);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        dotted(x, rect.top);
        if (rect.bottom - 1 != rect.top)
            dotted(x, rect.bottom - 1);
    }
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        dotted(rect.left, y);
        if (rect.right - 1 != rect.left)
            dotted(rect.right - 1, y);
    }
}

} // namespace quillmoor
