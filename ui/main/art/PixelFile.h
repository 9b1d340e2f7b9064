#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace quillmoor::PixelFile {

// A picture as its pixels, ready to show: a 16-byte header ("QMPX", then
// width, height and QImage::Format as little-endian 32-bit numbers) and the
// rows of a 32-bit image, 4 × width bytes each. Built into the program in
// place of PNG files, so that start-up decodes nothing.

// The file of a 32-bit image; empty for a null image or another depth.
QByteArray encode(const QImage &image);

// The image the bytes hold, with pixels of its own; a null image when the
// bytes are not such a file.
QImage decode(QByteArrayView bytes);

} // namespace quillmoor::PixelFile
