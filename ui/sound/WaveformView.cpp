/*
 * Keeps a set of peaks and draws them as vertical lines, laid out again for the current size at
 * each paint, so a resize needs no step of its own.
 */
#include "WaveformView.h"

#include "WaveformLayout.h"

#include <QPainter>

namespace quillmoor {

WaveformView::WaveformView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("waveform"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt no longer clears the background first, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WaveformView::setPeaks(std::vector<float> peaks)
{
    m_peaks = std::move(peaks);
    update();
}

QSize WaveformView::sizeHint() const
{
    return {400, 72};
}

void WaveformView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::Highlight));
    for (const WaveformBar &bar : waveformBars(m_peaks, width(), height()))
        painter.drawLine(bar.x, bar.top, bar.x, bar.bottom);
}

} // namespace quillmoor
