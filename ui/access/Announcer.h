#pragma once

#include <QString>

class QStatusBar;
class QWidget;

namespace quillmoor {

// Tells assistive technology what a window only paints or says in passing:
// a finished command, a refused edit, a status line's message. Each window
// holds one announcement object (role: alert) that carries the latest text
// as its name and shows itself anew with each one, so that a screen reader
// reads it, and an Alert event goes out for the platforms that hear those.
namespace Announcer {

// Tells `text` on behalf of `from`'s window; nothing for an empty text.
void announce(QWidget *from, const QString &text);

// The latest text told for `window`; empty when none was.
QString latest(const QWidget *window);

// Every message `bar` shows is told as well.
void tellMessages(QStatusBar *bar);

} // namespace Announcer

} // namespace quillmoor
