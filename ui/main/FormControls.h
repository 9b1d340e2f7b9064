#pragma once

#include <QRect>
#include <QtGlobal>
#include <QRgb>
#include <QString>

#include <string_view>

class QFont;
class QPalette;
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
// The same with a text of the tables, in the language in use.
QLabel *label(QWidget *parent, const char *name, std::string_view text, QRect place, const QFont &font);

// A text longer in translation than the form's English one is shown in a
// smaller size of the form's font rather than cut: the frames and labels of
// the fixed-size window cannot grow.
inline constexpr int TitleInset = 8;
inline constexpr int LabelInset = 4;
inline constexpr qreal MinimumPointSize = 6;
// The pixels a frame's title or a label has for its text.
int titleRoom(const QGroupBox *box);
int labelRoom(const QLabel *label);
// Gives `widget` `font`, made smaller by half points where `text` would
// take more than `room` pixels in it.
void fit(QWidget *widget, const QFont &font, const QString &text, int room);

// A framed box paints every pixel of itself (its frame, then its base), so
// a change of its text or state repaints the box alone and not the frame it
// stands in.
QLineEdit *textBox(QWidget *parent, const QString &name, QRect place, const QFont &font);

// `palette` with the white window the form has; where the desktop's window
// text would not read on white (a dark theme's light text), black text.
QPalette onWhite(QPalette palette);

// Centred text of `text` on `background`, in every state of the box.
void colour(QLineEdit *box, QRgb background, QRgb text);

} // namespace FormControls

} // namespace quillmoor
