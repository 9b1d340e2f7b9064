#include "PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace quillmoor::bench {

namespace {

// Far more rounds than a repaint needs: a step that never paints fails
// instead of hanging the run.
constexpr int MaxRounds = 10'000;

} // namespace

PaintWatch::PaintWatch(QWidget *widget)
{
    // Not the widget's child: a watch lives on the stack and may outlive the
    // widget, and Qt forgets a filter that is deleted first.
    widget->installEventFilter(this);
}

bool PaintWatch::waitForPaint()
{
    for (int round = 0; m_paints == m_waited && round < MaxRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const bool painted = m_paints > m_waited;
    m_waited = m_paints;
    return painted;
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++m_paints;
    return QObject::eventFilter(watched, event);
}

} // namespace quillmoor::bench
