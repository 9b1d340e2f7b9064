/*
 * Bitmap and Icon bring an image to the pixel format of its kind and record its size in HIMETRIC,
 * which NaturalPixels turns back into pixels at 96 dots per inch.
 */
#include "ButtonPicture.h"

#include <cmath>

namespace quillmoor {

namespace {

constexpr double HimetricPerInch = 2540.0;
constexpr double PixelsPerInch = 96.0;

int ToPixels(int himetric)
{
    return static_cast<int>(std::nearbyint(himetric * PixelsPerInch / HimetricPerInch));
}

int ToHimetric(int pixels)
{
    // 32 pixels give 846.67, stored as 847; ToPixels turns that into 32.01 and so into 32 again.
    return static_cast<int>(std::nearbyint(pixels * HimetricPerInch / PixelsPerInch));
}

QSize HimetricOf(const QImage &image)
{
    return {ToHimetric(image.width()), ToHimetric(image.height())};
}

} // namespace

ButtonPicture::ButtonPicture(PictureKind kind, const QImage &image, QSize naturalHimetric)
    : m_kind(kind), m_image(image), m_naturalHimetric(naturalHimetric)
{
}

ButtonPicture ButtonPicture::Bitmap(const QImage &image)
{
    return {PictureKind::Bitmap, image.convertToFormat(QImage::Format_RGB32), HimetricOf(image)};
}

ButtonPicture ButtonPicture::Icon(const QImage &image)
{
    return {PictureKind::Icon, image.convertToFormat(QImage::Format_ARGB32), HimetricOf(image)};
}

QSize ButtonPicture::NaturalPixels() const
{
    return {ToPixels(m_naturalHimetric.width()), ToPixels(m_naturalHimetric.height())};
}

bool ButtonPicture::operator==(const ButtonPicture &other) const
{
    // The cheap fields come first, so that pixels are compared only when kind and size agree.
    return m_kind == other.m_kind && m_naturalHimetric == other.m_naturalHimetric
        && m_image == other.m_image;
}

} // namespace quillmoor
