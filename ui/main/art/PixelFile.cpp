/*
 * Turns a 32-bit picture into one flat block of bytes and back; both directions share the header
 * layout and the list of accepted formats. A failed check gives an empty result, not part of a
 * picture.
 */
#include "PixelFile.h"

#include <QtEndian>

#include <cstring>

namespace quillmoor::PixelFile {

namespace {

constexpr char Magic[4] = {'Q', 'M', 'P', 'X'};
constexpr qsizetype HeaderSize = 16;
constexpr int BytesPerPixel = 4;

bool isPixelFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray encode(const QImage &image)
{
    if (image.isNull() || !isPixelFormat(image.format()))
        return {};
    const qsizetype row = qsizetype(image.width()) * BytesPerPixel;
    QByteArray bytes(HeaderSize + row * image.height(), Qt::Uninitialized);
    char *out = bytes.data();
    std::memcpy(out, Magic, sizeof Magic);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    qToLittleEndian<quint32>(quint32(image.format()), out + 12);
    // The file's rows lie end to end, so row y starts at 16 + y × row, whatever distance QImage
    // keeps between its own lines.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out + HeaderSize + y * row, image.constScanLine(y), std::size_t(row));
    return bytes;
}

QImage decode(QByteArrayView bytes)
{
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.data() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.data() + 8);
    const auto format = QImage::Format(qFromLittleEndian<quint32>(bytes.data() + 12));
    // Checked before any size is worked out: at the limit the pixels take 16384 × 4 × 16384 = 2^30
    // bytes, which cannot overflow.
    constexpr quint32 MaxSide = 1 << 14;
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide || !isPixelFormat(format))
        return {};
    const qsizetype row = qsizetype(width) * BytesPerPixel;
    // The length must match exactly: a 2 × 3 picture has 16 + 8 × 3 = 40 bytes, and 39 or 41 are
    // refused.
    if (bytes.size() != HeaderSize + row * qsizetype(height))
        return {};
    QImage image(int(width), int(height), format);
    // QImage is null when its memory could not be had.
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.data() + HeaderSize + y * row, std::size_t(row));
    return image;
}

} // namespace quillmoor::PixelFile
