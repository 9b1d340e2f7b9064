#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace quillmoor {

// The file dialog that picks a mod to merge, in `folder` when given; none
// when it is cancelled.
std::optional<QString> chooseModFile(QWidget *parent, const QString &folder);

} // namespace quillmoor
