/*
 * Plays the sounds of a view's rows by shortcut or context menu, reading each value through the
 * m_valueAt callback. It has two actions of its own that copy the text, shortcut and enabled state
 * of the controls' actions; updateEnabled copies text and state again whenever one of those
 * changes. Playing itself is left to the controls: playCurrent sends them text, a menu entry a
 * number already checked.
 */
#include "RecordViewSounds.h"

#include "SoundNumberText.h"
#include "SoundTexts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace quillmoor {

RecordViewSounds::RecordViewSounds(QAbstractItemView *view, CommentaryControls &controls, ValueAt valueAt)
    : QObject(view)
    , m_view(view)
    , m_controls(controls)
    , m_valueAt(std::move(valueAt))
{
    for (const ValueSound which : {ValueSound::First, ValueSound::SecondName}) {
        QAction *template_ = controls.playAction(which);
        auto *action = new QAction(template_->text(), this);
        action->setObjectName(template_->objectName());
        action->setShortcut(template_->shortcut());
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, which] { playCurrent(which); });
        // Offered exactly when the value boxes' own actions are.
        connect(template_, &QAction::changed, this, &RecordViewSounds::updateEnabled);
        m_actions[which == ValueSound::First ? 0 : 1] = action;
    }
    updateEnabled();

    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        // exec runs its own event loop, in which the view and its child menu may be destroyed; the
        // QPointer is then null and the delete does nothing.
        const QPointer<QMenu> menu = contextMenuAt(position);
        if (!menu)
            return;
        menu->exec(m_view->viewport()->mapToGlobal(position));
        delete menu.data();
    });
}

QMenu *RecordViewSounds::contextMenuAt(const QPoint &viewportPosition)
{
    const QModelIndex index = m_view->indexAt(viewportPosition);
    // The first action stands for both, as the two are enabled together.
    if (!index.isValid() || !m_actions[0]->isEnabled())
        return nullptr;
    auto *menu = new QMenu(m_view);
    addEntry(*menu, index, ValueSound::First);
    addEntry(*menu, index, ValueSound::SecondName);
    return menu;
}

void RecordViewSounds::addEntry(QMenu &menu, const QModelIndex &index, ValueSound which)
{
    const QString what = which == ValueSound::First ? SoundTexts::playFirstEntry() : SoundTexts::playSecondNameEntry();
    const std::optional<int> value = m_valueAt(index, which);
    // A value such as -1 fails soundNumberIn, so its entry is still shown, but disabled and
    // without a file name.
    const bool names = value && soundNumberIn(QString::number(*value));
    QAction *entry = menu.addAction(names ? QStringLiteral("%1: %2").arg(what, soundFileNameOf(*value)) : what);
    entry->setShortcut(playAction(which)->shortcut());
    entry->setEnabled(names);
    // The number is copied now, so the entry plays what it shows even if the rows change while the
    // menu is open.
    if (names)
        connect(entry, &QAction::triggered, this, [this, number = *value] { m_controls.play(number); });
}

void RecordViewSounds::playCurrent(ValueSound which)
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    const std::optional<int> value = m_valueAt(current, which);
    if (!value)
        return;
    // Sent as text so that a value out of range brings the controls' message instead of silence.
    m_controls.playValueText(QString::number(*value));
}

void RecordViewSounds::updateEnabled()
{
    // The text too, which follows the language.
    for (const ValueSound which : {ValueSound::First, ValueSound::SecondName}) {
        QAction *action = m_actions[which == ValueSound::First ? 0 : 1];
        action->setEnabled(m_controls.playAction(which)->isEnabled());
        action->setText(m_controls.playAction(which)->text());
    }
}

} // namespace quillmoor
