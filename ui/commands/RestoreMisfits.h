#pragma once

#include "ReplayPlan.h"

#include <QString>

class QWidget;

namespace quillmoor {

// Changes of a journal that do not fit the table they are restored onto,
// said before any goes on.
namespace RestoreMisfits {

// The list the user reads, one change a line; a long one is cut short.
QString listOf(const std::vector<journal::Misfit> &misfits);

// Whether the user wants the changes of `plan` that fit restored onto `name`
// without those that do not; when not, they have been told so.
bool restoreTheRest(QWidget &window, const QString &name, const journal::ReplayPlan &plan);

} // namespace RestoreMisfits

} // namespace quillmoor
