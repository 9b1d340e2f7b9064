#pragma once

#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>

namespace quillmoor {

// The Work File guide's geometry, grown where its labels need more room
// than the form gives them (another font, a longer translation); never
// shrunk below the form. Both frames stand side by side and are as tall as
// each other; the window grows by what the frames grow.
struct GuideGeometry
{
    std::array<QRect, 2> frames;
    std::array<QRect, 2> labels; // in their frame
    QSize client;
};

// `frames`, `labels` and `client` as the form places them; `needed`, the
// size each label's text takes.
constexpr GuideGeometry fitGuide(const std::array<QRect, 2> &frames, const std::array<QRect, 2> &labels,
                                 const std::array<QSize, 2> &needed, QSize client)
{
    GuideGeometry fitted{frames, labels, client};
    int taller = 0;
    int shift = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int wider = std::max(0, needed[i].width() - labels[i].width());
        taller = std::max(taller, needed[i].height() - labels[i].height());
        fitted.frames[i].translate(shift, 0);
        fitted.frames[i].setWidth(frames[i].width() + wider);
        fitted.labels[i].setWidth(labels[i].width() + wider);
        shift += wider;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        fitted.frames[i].setHeight(frames[i].height() + taller);
        fitted.labels[i].setHeight(labels[i].height() + taller);
    }
    fitted.client = QSize(client.width() + shift, client.height() + taller);
    return fitted;
}

} // namespace quillmoor
