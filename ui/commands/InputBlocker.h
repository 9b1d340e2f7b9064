#pragma once

#include <QObject>

namespace quillmoor {

// While it lives, the clicks, keys, wheel turns and touches aimed at the
// program's windows are dropped: input that arrives while a command runs was
// meant for what was on show before, in the main window or the table window
// alike. The windows keep their look (no disabled repaint for a command of a
// few milliseconds); while a modal window is up, such as the command's own
// file dialog or a message box, input goes as Qt's modality lets it.
class InputBlocker : public QObject
{
    Q_OBJECT

public:
    InputBlocker();
    ~InputBlocker() override;
    InputBlocker(const InputBlocker &) = delete;
    InputBlocker &operator=(const InputBlocker &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quillmoor
