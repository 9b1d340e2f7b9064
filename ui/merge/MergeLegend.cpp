/*
 * Builds a row of coloured labels, one for each entry of a fixed table and in its order. The fill
 * is worked out once from the palette at construction, while the text is put together in a
 * function handed to Retranslation::keep(), so that it can be made anew in another language.
 */
#include "MergeLegend.h"

#include "MergeModel.h"
#include "MergeTexts.h"
#include "Retranslation.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quillmoor {

namespace {

struct Entry
{
    MergeKind kind;
    bool unsettled;
};

// Conflict stands twice: the settled one has the mark and name of its kind, the unsettled one a
// mark and name apart from the kinds.
constexpr Entry Entries[] = {
    {MergeKind::OneMod, false}, {MergeKind::Agreeing, false}, {MergeKind::Conflict, false},
    {MergeKind::Conflict, true}, {MergeKind::Added, false},   {MergeKind::Dropped, false},
};

} // namespace

MergeLegend::MergeLegend(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("legend"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const Entry &entry : Entries) {
        auto *swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("legend%1%2").arg(int(entry.kind)).arg(entry.unsettled ? "Left" : ""));
        swatch->setAutoFillBackground(true);
        swatch->setMargin(3);
        QPalette colours = swatch->palette();
        colours.setColor(QPalette::Window, MergeModel::kindColour(entry.kind, entry.unsettled, palette()));
        swatch->setPalette(colours);
        Retranslation::keep(swatch, [swatch, entry] {
            // The kind's number is the index into KindMarks, so the marks must keep the order of
            // the MergeKind values.
            const std::string_view mark =
                entry.unsettled ? MergeTexts::UnsettledMark : MergeTexts::KindMarks[std::size_t(entry.kind)];
            const QString name = entry.unsettled ? toQString(MergeTexts::Unsettled) : MergeTexts::kindName(entry.kind);
            swatch->setText(QString::fromUtf8(mark) + QLatin1Char(' ') + name);
        });
        layout->addWidget(swatch);
    }
    layout->addStretch();
}

} // namespace quillmoor
