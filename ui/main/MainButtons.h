#pragma once

#include "PropertyBag.h"

#include <QRect>

class QWidget;

namespace quillmoor {

class Button_XP;

// The main window's two styled buttons, built from their stored settings.
namespace MainButtons {

// The settings that ADD NEW ID was stored with (it starts disabled).
PropertyBag addSettings();
// The settings that Save was stored with.
PropertyBag saveSettings();

// A button named `name` at `place` in `parent`, loaded from `settings`.
Button_XP *create(QWidget *parent, const char *name, QRect place, const PropertyBag &settings);

} // namespace MainButtons
} // namespace quillmoor
