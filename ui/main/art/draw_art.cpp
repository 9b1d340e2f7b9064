// Draws the program's pictures into PNG files: the icon at 16, 32 and 48
// pixels for the window, and at 64, 128 and 256 for the desktop's icon
// theme, and the main window's 265 x 184 decorative picture (a stylised
// pitch under sound waves); the window's pictures also as the .pixels files
// the program builds in. Run it after changing a drawing:
//   cmake --build --preset default --target quillmoor_art
//   QT_QPA_PLATFORM=offscreen build/default/ui/main/quillmoor_art ui/main/art
#include "PixelFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int PictureWidth = 265;
constexpr int PictureHeight = 184;
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
// The window's icon sizes; the larger ones are for the desktop's icon theme.
constexpr int MaxBuiltInIcon = 48;

const QColor PitchDark(0x2E, 0x7D, 0x32);
const QColor PitchLight(0x43, 0xA0, 0x47);
const QColor Line(0xF5, 0xF5, 0xF0);
const QColor Wave(0xFF, 0xB3, 0x00);
const QColor Night(0x0D, 0x2B, 0x45);

// Sound waves: `count` arcs opening to the right, centred on `centre`.
void drawWaves(QPainter &painter, QPointF centre, qreal firstRadius, qreal step, int count,
               qreal width, qreal sweep)
{
    for (int i = 0; i < count; ++i) {
        const qreal r = firstRadius + step * i;
        QColor colour = Wave;
        colour.setAlphaF(1.0 - 0.22 * i);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                        int(-sweep / 2 * 16), int(sweep * 16));
    }
}

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // A rounded pitch with its halfway line and centre circle.
    QPainterPath pitch;
    pitch.addRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);
    QLinearGradient grass(0, 0, 0, s);
    grass.setColorAt(0, PitchLight);
    grass.setColorAt(1, PitchDark);
    painter.fillPath(pitch, grass);
    painter.setPen(QPen(PitchDark.darker(160), std::max(1.0, s / 24)));
    painter.drawPath(pitch);

    const qreal line = std::max(1.0, s / 16);
    painter.setPen(QPen(Line, line));
    painter.drawLine(QPointF(s * 0.5, s * 0.14), QPointF(s * 0.5, s * 0.86));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.17, s * 0.17);

    // A speaker at the left edge sending waves across the pitch.
    const qreal speakerX = s * 0.14;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Wave);
    QPolygonF speaker;
    speaker << QPointF(speakerX - s * 0.06, s * 0.42) << QPointF(speakerX, s * 0.42)
            << QPointF(speakerX + s * 0.09, s * 0.32) << QPointF(speakerX + s * 0.09, s * 0.68)
            << QPointF(speakerX, s * 0.58) << QPointF(speakerX - s * 0.06, s * 0.58);
    painter.drawPolygon(speaker);
    painter.setBrush(Qt::NoBrush);
    const int waves = size < 32 ? 2 : 3;
    drawWaves(painter, QPointF(speakerX + s * 0.06, s * 0.5), s * 0.2, s * 0.16, waves,
              std::max(1.2, s / 14), 100);
    return image;
}

QImage picture()
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = PictureWidth;
    const qreal h = PictureHeight;

    // Evening sky over the stands.
    QLinearGradient sky(0, 0, 0, h * 0.42);
    sky.setColorAt(0, Night);
    sky.setColorAt(1, QColor(0x3A, 0x6E, 0x9E));
    painter.fillRect(QRectF(0, 0, w, h), sky);

    // Floodlight glows.
    for (qreal x : {w * 0.12, w * 0.88}) {
        QRadialGradient glow(QPointF(x, h * 0.1), h * 0.28);
        glow.setColorAt(0, QColor(255, 250, 220, 200));
        glow.setColorAt(1, QColor(255, 250, 220, 0));
        painter.fillRect(QRectF(0, 0, w, h * 0.5), glow);
        painter.setPen(QPen(QColor(0x1B, 0x1B, 0x1B), 2));
        painter.drawLine(QPointF(x, h * 0.1), QPointF(x, h * 0.4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 252, 235));
        painter.drawRoundedRect(QRectF(x - 9, h * 0.07, 18, 7), 2, 2);
    }

    // The stand: a dark band of dotted crowd.
    const qreal standTop = h * 0.3;
    const qreal pitchTop = h * 0.42;
    painter.fillRect(QRectF(0, standTop, w, pitchTop - standTop), QColor(0x24, 0x30, 0x3C));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 60; ++col) {
            const qreal x = col * (w / 60) + (row % 2) * 2.0;
            const qreal y = standTop + 3 + row * 5;
            const int hue = (col * 37 + row * 53) % 360;
            painter.setBrush(QColor::fromHsv(hue, 90, 200));
            painter.drawEllipse(QPointF(x, y), 1.4, 1.4);
        }
    }

    // The pitch in perspective: a trapezoid with mown stripes.
    const qreal nearY = h;
    const auto edgeX = [&](qreal y, bool left) {
        const qreal t = (y - pitchTop) / (nearY - pitchTop);
        const qreal half = w * (0.36 + 0.26 * t);
        return left ? w / 2 - half : w / 2 + half;
    };
    constexpr int Stripes = 8;
    for (int i = 0; i < Stripes; ++i) {
        // Stripes grow towards the viewer.
        const auto yAt = [&](int k) {
            const qreal t = qreal(k) / Stripes;
            return pitchTop + (nearY - pitchTop) * t * t * 0.4 + (nearY - pitchTop) * t * 0.6;
        };
        const qreal y0 = yAt(i);
        const qreal y1 = yAt(i + 1);
        QPolygonF stripe;
        stripe << QPointF(edgeX(y0, true) - 40, y0) << QPointF(edgeX(y0, false) + 40, y0)
               << QPointF(edgeX(y1, false) + 40, y1) << QPointF(edgeX(y1, true) - 40, y1);
        painter.setBrush(i % 2 ? PitchDark : PitchLight);
        painter.drawPolygon(stripe);
    }

    // Touchlines, halfway line, centre circle and the far penalty box.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Line, 1.6));
    const qreal farY = pitchTop + 6;
    QPolygonF outline;
    outline << QPointF(edgeX(farY, true), farY) << QPointF(edgeX(farY, false), farY)
            << QPointF(edgeX(nearY + 20, false), nearY + 20)
            << QPointF(edgeX(nearY + 20, true), nearY + 20);
    painter.drawPolygon(outline);
    const qreal halfY = pitchTop + (nearY - pitchTop) * 0.42;
    painter.drawLine(QPointF(edgeX(halfY, true), halfY), QPointF(edgeX(halfY, false), halfY));
    painter.drawEllipse(QPointF(w / 2, halfY), 34, 12);
    painter.setBrush(Line);
    painter.drawEllipse(QPointF(w / 2, halfY), 1.8, 1.2);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(w / 2 - 40, farY, 80, 9));
    painter.drawRect(QRectF(w / 2 - 17, farY, 34, 4));

    // The ball near the centre spot.
    const QPointF ball(w / 2 + 22, halfY + 20);
    QRadialGradient ballShade(ball - QPointF(1.5, 1.5), 6);
    ballShade.setColorAt(0, Qt::white);
    ballShade.setColorAt(1, QColor(0xB0, 0xB0, 0xB0));
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
    painter.setBrush(ballShade);
    painter.drawEllipse(ball, 5, 5);
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(ball, 1.6, 1.6);

    // Sound waves rising from the centre spot into the sky, as the
    // commentary carries over the stadium: arcs opening upwards.
    painter.save();
    painter.translate(w / 2, halfY);
    painter.rotate(-90);
    drawWaves(painter, QPointF(0, 0), 30, 16, 5, 2.2, 64);
    painter.restore();
    return image;
}

// Saves the PNG file `name`.png, and for the sizes the program builds in,
// `name`.pixels with the pixels read back from it: the program shows exactly
// what the PNG file holds.
bool save(const QImage &image, const QString &folder, const QString &name, bool builtIn)
{
    const QString png = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(png))
        return false;
    if (!builtIn)
        return true;
    const QByteArray pixels = quillmoor::PixelFile::encode(QImage(png));
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".pixels"));
    return !pixels.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size()
        && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = save(picture().convertToFormat(QImage::Format_RGB32), folder, QStringLiteral("Image1"), true);
    for (int size : IconSizes)
        ok = save(icon(size), folder, QStringLiteral("icon-%1").arg(size), size <= MaxBuiltInIcon) && ok;
    if (!ok)
        QTextStream(stderr) << "Could not write the pictures into " << folder << '\n';
    return ok ? 0 : 1;
}
