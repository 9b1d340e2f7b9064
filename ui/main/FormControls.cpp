#include "FormControls.h"

#include "Contrast.h"
#include "DocumentTexts.h"
#include "Retranslation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace quillmoor {

namespace FormControls {

QGroupBox *frame(QWidget *parent, const char *name, std::string_view caption, QRect place,
                 const QFont &font)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    Retranslation::keep(box, [box, caption, font] {
        box->setTitle(toQString(caption));
        fit(box, font, box->title(), titleRoom(box));
    });
    return box;
}

QLabel *label(QWidget *parent, const char *name, std::string_view text, QRect place, const QFont &font)
{
    // The empty QString selects the other overload, which creates and places the label; keep then
    // sets the text before this method returns.
    QLabel *result = label(parent, name, QString(), place, font);
    Retranslation::keep(result, [result, text, font] {
        result->setText(toQString(text));
        fit(result, font, result->text(), labelRoom(result));
        result->adjustSize();
    });
    return result;
}

int titleRoom(const QGroupBox *box)
{
    // The title starts and ends a little inside the frame.
    return box->width() - 2 * TitleInset;
}

// The label must have a parent and be in place already, since its x counts: at x 100 in a parent
// 300 wide it has 300 - 100 - 4 = 196 pixels.
int labelRoom(const QLabel *label)
{
    const QWidget *parent = label->parentWidget();
    return parent->width() - label->x() - LabelInset;
}

void fit(QWidget *widget, const QFont &font, const QString &text, int room)
{
    QFont fitted = font;
    // A 7 point font is tried at 7, then 6.5, and ends at 6 even if the text is still too wide. A
    // font sized in pixels reports -1 points and is left as it is.
    while (fitted.pointSizeF() > MinimumPointSize
           && QFontMetrics(fitted).horizontalAdvance(text) > room)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    widget->setFont(fitted);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect place, const QFont &font)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setFont(font);
    // Only the corner of place is used; the size comes from the text and font.
    result->move(place.topLeft());
    result->adjustSize();
    return result;
}

QLineEdit *textBox(QWidget *parent, const QString &name, QRect place, const QFont &font)
{
    auto *box = new QLineEdit(parent);
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(font);
    return box;
}

QPalette onWhite(QPalette palette)
{
    palette.setColor(QPalette::Window, Qt::white);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::WindowText);
        if (ContrastRatio(FromQColor(text), MaxRgb) < LegibleContrast)
            palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    return palette;
}

void colour(QLineEdit *box, QRgb background, QRgb text)
{
    QPalette palette = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, QColor(background));
    // A disabled box takes the new background but keeps its palette's own text colour.
    palette.setColor(QPalette::Active, QPalette::Text, QColor(text));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(text));
    box->setPalette(palette);
    box->setAlignment(Qt::AlignCenter);
}

} // namespace FormControls

} // namespace quillmoor
