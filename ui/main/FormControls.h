#pragma once

#include <QRect>
#include <QRgb>
#include <QString>

#include <string_view>

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace quillmoor {

// The main window's controls as its form places them: named, at a place
// given in pixels, in a font.
namespace FormControls {

QGroupBox *frame(QWidget *parent, const char *name, std::string_view caption, QRect place,
                 const QFont &font);

// A label that sizes itself to its text; labels draw no background.
QLabel *label(QWidget *parent, const char *name, const QString &text, QRect place, const QFont &font);

// A framed box paints every pixel of itself (its frame, then its base), so
// a change of its text or state repaints the box alone and not the frame it
// stands in.
QLineEdit *textBox(QWidget *parent, const QString &name, QRect place, const QFont &font);

// Centred text of `text` on `background`, in every state of the box.
void colour(QLineEdit *box, QRgb background, QRgb text);

} // namespace FormControls

} // namespace quillmoor
