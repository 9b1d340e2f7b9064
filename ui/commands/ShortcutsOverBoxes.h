#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace quillmoor {

// While the focus is in one of the boxes it watches, the shortcuts of its
// actions win over the box's own (the window's Undo and Redo over a text
// box's undo of its own typing).
class ShortcutsOverBoxes final : public QObject
{
    Q_OBJECT

public:
    ShortcutsOverBoxes(const QList<QAction *> &actions, const QList<QWidget *> &boxes, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QAction>> m_actions;
};

} // namespace quillmoor
