/*
 * Builds the full rectangle, then subtracts the corner strips from it one by one.
 */
#include "RoundRegion.h"

namespace quillmoor {

QRegion RoundRegion(int width, int height)
{
    QRegion region(0, 0, width, height);
    for (const CornerCut &cut : CornerCuts) {
        // At width 124, a left of -2 becomes 122, so the strip covers columns 122 and 123.
        const int left = cut.left < 0 ? width + cut.left : cut.left;
        const int top = cut.top < 0 ? height + cut.top : cut.top;
        region -= QRegion(left, top, cut.width, cut.height);
    }
    return region;
}

} // namespace quillmoor
