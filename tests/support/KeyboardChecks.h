#pragma once

// What a keyboard user meets in a window: the order Tab takes through its
// controls, and whether each control shows that it has the focus.

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace quillmoor::test {

// The names of the controls Tab reaches from `first`, in order, once round
// the window; controls without a name, hidden or disabled ones are left out.
inline QStringList tabOrder(QWidget *first)
{
    QStringList seen;
    QWidget *next = first;
    do {
        if (!next->objectName().isEmpty() && next->isVisible() && next->isEnabled()
            && (next->focusPolicy() & Qt::TabFocus) && !seen.contains(next->objectName()))
            seen.append(next->objectName());
        next = next->nextInFocusChain();
    } while (next != first && next);
    return seen;
}

// The controls of `window` the keyboard can reach that look the same with
// the focus as without it, each by its class and name. `window` is shown
// and active.
inline QStringList focusNotShown(QWidget &window)
{
    // As once Tab was pressed: styles mark the focus for keyboard users.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    QStringList faults;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || !widget->isEnabled()
            || widget->focusProxy())
            continue;
        const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                             + widget->objectName();
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!widget->hasFocus()) {
            faults.append(name + QStringLiteral(" (takes no focus)"));
            continue;
        }
        const QImage focused = widget->grab().toImage();
        widget->clearFocus();
        QApplication::processEvents();
        if (widget->grab().toImage() == focused)
            faults.append(name);
    }
    return faults;
}

} // namespace quillmoor::test
