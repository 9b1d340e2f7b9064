#pragma once

#include <QWidget>

namespace quillmoor {

// What the merge window's colours and marks stand for: a swatch of each
// kind's colour holding its mark and its name.
class MergeLegend final : public QWidget
{
    Q_OBJECT

public:
    explicit MergeLegend(QWidget *parent = nullptr);
};

} // namespace quillmoor
