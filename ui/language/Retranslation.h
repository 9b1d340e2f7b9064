#pragma once

#include <QObject>

#include <functional>
#include <string_view>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

namespace quillmoor {

// Texts that follow the language: each is set now and again whenever its
// widget hears of a change of language (QEvent::LanguageChange, which
// installing a translator sends every widget), so that open windows speak
// the new language at once.
namespace Retranslation {

// Runs `apply` now and on every change of language `widget` hears of, while
// both `widget` and `context` (when given) live. Without a widget it runs
// once.
void keep(QWidget *widget, std::function<void()> apply, QObject *context = nullptr);

// A text of the tables, translated: a window's title, a frame's caption,
// a label, a menu's title, an action's text (heard of through its parent
// widget).
void windowTitle(QWidget *window, std::string_view source);
void title(QGroupBox *box, std::string_view source);
void text(QLabel *label, std::string_view source);
void title(QMenu *menu, std::string_view source);
void text(QAction *action, std::string_view source);
// What assistive technology reads for `widget`: its name, its description.
void accessibleName(QWidget *widget, std::string_view source);
void accessibleDescription(QWidget *widget, std::string_view source);

} // namespace Retranslation

} // namespace quillmoor
