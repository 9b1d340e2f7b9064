#pragma once

class QLineEdit;
class QListWidget;
class QString;

namespace quillmoor {

// General routines pairing a list with a text box: the search box's find,
// stepping and selecting. They use only the list's entries and selection and
// the box's text and selection, so any list and box can be paired.
namespace MdlSearch {

// Up and down for Step_Selection.
inline constexpr int DirectionUp = 1;
inline constexpr int DirectionDown = 2;

// Selection length that covers any text the box can hold.
inline constexpr int SelectAllLength = 65535;

// The row of the first entry, counting from the top, whose text begins with
// `text` in any letter case; -1 when none does or `text` is empty.
int Find_String(const QListWidget &list, const QString &text);

// The list's selected row; -1 when none is selected.
int Selected_Row(const QListWidget &list);

// Moves the list's selection one entry up (DirectionUp) or down
// (DirectionDown), staying put at either end, then puts the selected entry's
// text into the box and selects all of it. With no entry selected, up
// changes nothing and down selects the second entry. Does nothing for an
// empty list or another direction.
void Step_Selection(QListWidget &list, QLineEdit &box, int direction);

// Selects the box's whole text.
void Select_All(QLineEdit &box);

} // namespace MdlSearch
} // namespace quillmoor
