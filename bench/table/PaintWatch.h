#pragma once

#include <QObject>

class QWidget;

namespace quillmoor::bench {

// Counts the paint events a widget receives, so that a measured step can
// run the event loop until what it changed is on the screen.
class PaintWatch final : public QObject
{
    Q_OBJECT

public:
    explicit PaintWatch(QWidget *widget);

    // Runs the posted events until the widget has painted once more than
    // when this was last called (or since the watch began). Returns false
    // when it does not paint within a generous number of rounds.
    bool waitForPaint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_paints = 0;
    int m_waited = 0;
};

} // namespace quillmoor::bench
