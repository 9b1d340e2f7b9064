#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quillmoor {

void fitToScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame's size is known only once the window has one; before, the
    // window's own size stands for it.
    const QRect frame = window.frameGeometry();
    const QSize decoration = frame.size() - window.size();
    const QRect fitted = fitWithin(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    window.resize(fitted.size() - decoration);
    window.move(fitted.topLeft());
}

} // namespace quillmoor
