#include "ProgramArt.h"

#include <QString>

namespace quillmoor::ProgramArt {

namespace {

constexpr int IconSizes[] = {16, 32, 48};

} // namespace

QIcon windowIcon()
{
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(QStringLiteral(":/quillmoor/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap decorativePicture()
{
    return QPixmap(QStringLiteral(":/quillmoor/Image1.png"));
}

} // namespace quillmoor::ProgramArt
