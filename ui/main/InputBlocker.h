#pragma once

#include <QObject>

class QWidget;

namespace quillmoor {

// While it lives, the clicks, keys, wheel turns and touches aimed at a
// window's widgets are dropped: input that arrives while a command runs was
// meant for what was on show before. The window keeps its look (no disabled
// repaint for a command of a few milliseconds); other windows, such as the
// command's own dialogs and message boxes, take input as usual.
class InputBlocker : public QObject
{
    Q_OBJECT

public:
    explicit InputBlocker(QWidget *window);
    ~InputBlocker() override;
    InputBlocker(const InputBlocker &) = delete;
    InputBlocker &operator=(const InputBlocker &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

} // namespace quillmoor
