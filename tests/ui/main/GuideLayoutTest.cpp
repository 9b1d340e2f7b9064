// The Work File guide's geometry: the form's where its text fits, grown by
// what a font or a translation needs where it does not.
#include "GuideLayout.h"

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

const std::array<QRect, 2> Frames{QRect(8, 8, 249, 273), QRect(256, 8, 169, 273)};
const std::array<QRect, 2> Labels{QRect(8, 16, 232, 247), QRect(8, 16, 149, 247)};
const QSize Client(431, 285);

TEST(GuideLayout, GrowsByWhatItsLabelsNeedAndNeverShrinks)
{
    const struct
    {
        const char *what;
        std::array<QSize, 2> needed;
        std::array<QRect, 2> frames;
        QSize client;
    } cases[] = {
        {"text that fits keeps the form", {QSize(200, 240), QSize(100, 200)}, Frames, Client},
        {"taller lines in one frame grow both and the window",
         {QSize(200, 287), QSize(100, 240)},
         {QRect(8, 8, 249, 313), QRect(256, 8, 169, 313)},
         QSize(431, 325)},
        {"a wider first label moves the second frame",
         {QSize(242, 240), QSize(100, 240)},
         {QRect(8, 8, 259, 273), QRect(266, 8, 169, 273)},
         QSize(441, 285)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const GuideGeometry fitted = fitGuide(Frames, Labels, c.needed, Client);
        EXPECT_EQ(fitted.frames, c.frames);
        EXPECT_EQ(fitted.client, c.client);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_GE(fitted.labels[i].width(), c.needed[i].width());
            EXPECT_GE(fitted.labels[i].height(), c.needed[i].height());
            // The label keeps the margin below it the form gives.
            EXPECT_EQ(fitted.frames[i].height() - fitted.labels[i].bottom(), Frames[i].height() - Labels[i].bottom());
        }
    }
}

} // namespace

} // namespace quillmoor
