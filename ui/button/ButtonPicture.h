#pragma once

#include <QImage>
#include <QMetaType>
#include <QSize>

#include <cstdint>
#include <optional>

namespace quillmoor {

enum class PictureKind : std::int16_t { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

// A picture as the button holds it: a kind, an image and a natural size kept
// in HIMETRIC (0.01 mm), as pictures record it. Only bitmaps and icons are
// drawn; the default-constructed picture is the empty picture.
class ButtonPicture
{
public:
    ButtonPicture() = default;
    ButtonPicture(PictureKind kind, const QImage &image, QSize naturalHimetric);

    // A bitmap has no transparency of its own, so its image becomes opaque.
    static ButtonPicture Bitmap(const QImage &image);
    // Icons keep their alpha channel as their mask.
    static ButtonPicture Icon(const QImage &image);

    PictureKind Kind() const { return m_kind; }
    const QImage &Image() const { return m_image; }
    QSize NaturalHimetric() const { return m_naturalHimetric; }
    // The natural size in pixels at 96 dots per inch, each side rounded.
    QSize NaturalPixels() const;

    bool operator==(const ButtonPicture &other) const;

private:
    PictureKind m_kind = PictureKind::None;
    QImage m_image;
    QSize m_naturalHimetric{0, 0};
};

// A picture property: unset, or a picture (the empty picture counts as set).
using PictureRef = std::optional<ButtonPicture>;

} // namespace quillmoor

Q_DECLARE_METATYPE(quillmoor::ButtonPicture)
