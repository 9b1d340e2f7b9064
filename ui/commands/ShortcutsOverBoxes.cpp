/*
 * Keeps text boxes from claiming keys that belong to the given actions. Qt sends ShortcutOverride
 * to the focused widget before it tries shortcuts, and a box that accepts it gets the key as
 * typing; swallowing the event for a matching key prevents that.
 */
#include "ShortcutsOverBoxes.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace quillmoor {

ShortcutsOverBoxes::ShortcutsOverBoxes(const QList<QAction *> &actions, const QList<QWidget *> &boxes,
                                       QObject *parent)
    : QObject(parent)
{
    for (QAction *action : actions)
        m_actions.append(action);
    for (QWidget *box : boxes)
        box->installEventFilter(this);
}

bool ShortcutsOverBoxes::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
    for (const QPointer<QAction> &action : m_actions) {
        if (action && action->shortcuts().contains(pressed))
            return true; // not accepted: the window's shortcut runs
    }
    return false;
}

} // namespace quillmoor
