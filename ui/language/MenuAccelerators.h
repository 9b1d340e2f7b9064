#pragma once

#include <QChar>
#include <QString>

class QMenu;
class QMenuBar;

namespace quillmoor {

// Every entry of a menu is reached by a key of its own. The fixed texts
// carry their accelerator ("&Open"), each language its own; the entries whose
// text comes from elsewhere (a column's title, a language's name, a dock's
// title) get a letter of theirs that no other entry of the menu has.
namespace MenuAccelerators {

// The accelerator of `text`, lower case: the character after a single '&';
// a null QChar when it has none ("&&" is a plain ampersand).
QChar of(const QString &text);

// `text` as read outside a menu: without its accelerator's mark.
QString plain(const QString &text);

// Gives each entry of `menu` that has no accelerator a letter or digit of
// its text that the menu's other entries leave free (the first one that
// lets every entry have one), now and each
// time the menu is about to show, as its texts change with the language
// and with what they name. The same for every menu below `menu` and every
// one of the menu bar.
void keep(QMenu *menu);
void keep(QMenuBar *bar);

} // namespace MenuAccelerators

} // namespace quillmoor
