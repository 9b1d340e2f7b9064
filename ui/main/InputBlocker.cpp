/*
 * Swallows user input across the application for as long as an object lives. The constructor
 * installs it as a filter on the application, so eventFilter sees events before their receivers
 * do, and returning true ends the delivery. Kinds that isInput does not list, such as painting and
 * timers, pass through.
 */
#include "InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace quillmoor {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker()
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    // The widget test must come before the cast: a filter on the application also sees events for
    // objects that are no widgets.
    if (isInput(event->type()) && watched->isWidgetType()
        && !static_cast<QWidget *>(watched)->window()->isModal())
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace quillmoor
