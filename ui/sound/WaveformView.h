#pragma once

#include <QWidget>

#include <vector>

namespace quillmoor {

// The picture of a sound's waveform, from the peaks an analysis gives.
class WaveformView final : public QWidget
{
    Q_OBJECT

public:
    explicit WaveformView(QWidget *parent = nullptr);

    void setPeaks(std::vector<float> peaks);
    const std::vector<float> &peaks() const { return m_peaks; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<float> m_peaks;
};

} // namespace quillmoor
