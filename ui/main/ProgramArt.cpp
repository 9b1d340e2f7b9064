#include "ProgramArt.h"

#include "PixelFile.h"

#include <QResource>
#include <QString>

namespace quillmoor::ProgramArt {

namespace {

constexpr int IconSizes[] = {16, 32, 48};

// The pictures are built in as their pixels (see art/PixelFile.h): reading
// one copies it, and neither the image plug-ins nor a PNG decoder run at
// start-up.
QImage builtInImage(const QString &name)
{
    const QResource resource(QStringLiteral(":/quillmoor/") + name);
    if (!resource.isValid())
        return {};
    return PixelFile::decode(resource.uncompressedData());
}

} // namespace

QIcon windowIcon()
{
    QIcon icon;
    for (int size : IconSizes) {
        const QImage image = builtInImage(QStringLiteral("icon-%1.pixels").arg(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QPixmap decorativePicture()
{
    return QPixmap::fromImage(builtInImage(QStringLiteral("Image1.pixels")));
}

} // namespace quillmoor::ProgramArt
