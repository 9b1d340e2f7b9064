// Draws the styled button in every style and state into one PNG, so that a
// reviewer sees the whole control at a glance:
//     button-gallery out.png
#include "Button_XP.h"
#include "PropertyBag.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdio>
#include <functional>

using namespace quillmoor;

namespace {

constexpr int CellWidth = 124;
constexpr int CellHeight = 44;
constexpr int Gap = 10;
constexpr int LabelWidth = 150;
constexpr int HeaderHeight = 28;
// Where the simulated mouse events land, in the button's own coordinates. It must stay within
// CellWidth x CellHeight.
constexpr QPoint Inside{6, 6};
const QColor SheetColour(236, 236, 236);

// The classic grey theme, so that the sheet looks the same on every desktop.
QPalette GalleryPalette()
{
    // Setting a role without naming a colour group sets it for the active, inactive and disabled
    // groups alike. Roles not listed here keep what the default palette gives them.
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    return palette;
}

// A disk on black, which the default mask colour leaves out.
ButtonPicture DiskBitmap()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.fillRect(4, 4, 24, 24, QColor(40, 70, 160));
    p.fillRect(9, 4, 14, 9, QColor(200, 200, 200));
    p.fillRect(17, 5, 4, 7, QColor(40, 70, 160));
    p.fillRect(8, 17, 16, 11, QColor(250, 250, 250));
    p.fillRect(10, 20, 12, 1, QColor(150, 150, 150));
    p.fillRect(10, 23, 12, 1, QColor(150, 150, 150));
    return ButtonPicture::Bitmap(image);
}

// A green plus in a ring, with a transparent surround.
ButtonPicture PlusIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 90, 30), 2));
    p.setBrush(QColor(70, 170, 80));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Both bars are centred on (16, 16), the middle of the ring: 14 + 4 / 2 across and 8 + 16 / 2
    // down for the upright one, and the reverse for the level one.
    p.drawRect(QRectF(14, 8, 4, 16));
    p.drawRect(QRectF(8, 14, 16, 4));
    return ButtonPicture::Icon(image);
}

struct Row
{
    const char *label;
    PropertyBag settings;
};

// A column of the sheet. enter gets a fresh button that has already read its row's settings, and
// drives it into the state to be drawn.
struct State
{
    const char *label;
    std::function<void(Button_XP &)> enter;
};

// sendEvent delivers at once, so the button has handled the event before this returns and the
// event can live on the stack. which is the button that caused the event and held the buttons down
// during it; a plain move passes NoButton for both.
void SendMouse(Button_XP &button, QEvent::Type type, Qt::MouseButton which, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(Inside), button.mapToGlobal(QPointF(Inside)), which, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

// The style goes in through the constructor, so even style 0 is stored. The picture's size is
// written only along with a picture, so rows without one leave those three names unset.
PropertyBag Settings(int style, const QString &caption, const std::optional<ButtonPicture> &picture,
                     int bevel = 1)
{
    PropertyBag bag{{QStringLiteral("caption"), caption}, {QStringLiteral("buttonstyle"), style}};
    if (picture) {
        bag.WriteProperty(QStringLiteral("picture"), QVariant::fromValue(*picture));
        bag.WriteProperty(QStringLiteral("originalpicsizew"), picture->NaturalPixels().width());
        bag.WriteProperty(QStringLiteral("originalpicsizeh"), picture->NaturalPixels().height());
    }
    // With the default given as 1, a bevel of 1 is not stored and the button falls back to its own
    // default; the bevel of 3 in the last row is stored.
    bag.WriteProperty(QStringLiteral("bevel"), bevel, 1);
    return bag;
}

} // namespace

int main(int argc, char **argv)
{
    // This must come before QApplication is constructed, because the platform plugin is chosen
    // there. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication has removed the options it recognises from argc and argv, so what
    // remains is the program name and exactly one output path.
    if (argc != 2) {
        std::fprintf(stderr, "usage: button-gallery OUTPUT.png\n");
        return 2;
    }
    // Set before any button exists, so that each one starts out with these colours.
    QApplication::setPalette(GalleryPalette());

    const ButtonPicture disk = DiskBitmap();
    const ButtonPicture plus = PlusIcon();
    const QString text = QStringLiteral("ADD NEW ID");
    const QString save = QStringLiteral("&Save");
    // Rows are drawn in this order from top to bottom. The array size must follow the list: a size
    // that is too large would add unlabelled rows with empty settings.
    const std::array<Row, 11> rows{{
        {"0 raised", Settings(0, text, std::nullopt)},
        {"0 raised, bitmap", Settings(0, save, disk)},
        {"1 flat", Settings(1, text, std::nullopt)},
        {"1 flat, icon", Settings(1, save, plus)},
        {"2 colour", Settings(2, text, std::nullopt)},
        {"2 colour, bitmap", Settings(2, save, disk)},
        {"3 XP", Settings(3, text, std::nullopt)},
        {"3 XP, icon", Settings(3, save, plus)},
        {"4 borderless", Settings(4, text, std::nullopt)},
        {"4 borderless, bitmap", Settings(4, save, disk)},
        {"0 raised, bevel 3", Settings(0, save, std::nullopt, 3)},
    }};
    const std::array<State, 5> states{{
        {"normal", [](Button_XP &) {}},
        {"hover", [](Button_XP &b) { SendMouse(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }},
        {"pressed",
         [](Button_XP &b) {
             // The move comes first, so that the press reaches a button the pointer is already
             // over. No release follows, which leaves the mouse button down when the image is
             // taken.
             SendMouse(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
             SendMouse(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
         }},
        {"focused",
         [](Button_XP &b) {
             // The event is sent directly because the host window is never shown, so the button
             // cannot gain focus in the ordinary way.
             QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
             QApplication::sendEvent(&b, &event);
         }},
        {"disabled", [](Button_XP &b) { b.Enabled(false); }},
    }};

    // With five states this is 150 + 5 * (124 + 10) + 10 = 830 pixels; with eleven rows the height
    // is 28 + 11 * (44 + 10) + 10 = 632. The last Gap is the margin at the right and bottom edges.
    const int width = LabelWidth + int(states.size()) * (CellWidth + Gap) + Gap;
    const int height = HeaderHeight + int(rows.size()) * (CellHeight + Gap) + Gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(SheetColour);
    QPainter painter(&sheet);
    painter.setPen(Qt::black);
    for (std::size_t s = 0; s < states.size(); ++s)
        painter.drawText(QRect(LabelWidth + int(s) * (CellWidth + Gap), 0, CellWidth, HeaderHeight),
                         Qt::AlignCenter, QString::fromLatin1(states[s].label));

    // Parent of the buttons. Each button is a local of the inner loop, so it is destroyed and
    // leaves the host before the next is made.
    QWidget host;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = HeaderHeight + int(r) * (CellHeight + Gap);
        painter.drawText(QRect(Gap, top, LabelWidth - Gap, CellHeight), Qt::AlignVCenter,
                         QString::fromLatin1(rows[r].label));
        for (std::size_t s = 0; s < states.size(); ++s) {
            // A new button for each cell keeps one state's events from carrying over into the
            // next.
            Button_XP button(&host);
            button.resize(CellWidth, CellHeight);
            button.ReadProperties(rows[r].settings);
            states[s].enter(button);
            const QPoint at(LabelWidth + int(s) * (CellWidth + Gap), top);
            // The XP style's clipped corners show the sheet, as on a window.
            painter.save();
            // The mask is in the button's coordinates and is moved to the cell's place on the
            // sheet. An empty mask means the button is not clipped, whereas clipping to an empty
            // region would draw nothing. The save and restore around this keep the clip from
            // reaching later cells and labels.
            if (!button.mask().isEmpty())
                painter.setClipRegion(button.mask().translated(at));
            painter.drawImage(at, button.Image());
            painter.restore();
        }
    }
    // Painting has to end before the sheet is written out.
    painter.end();
    // The format is named, so the file is a PNG whatever suffix the path has. The exit code is 1
    // when writing fails and 2 for wrong usage.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "button-gallery: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
