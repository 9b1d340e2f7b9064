#pragma once

class QAbstractItemView;

namespace quillmoor {

// A list or table with the keyboard focus marks its current entry; with no
// entry current (an empty list, or one filled while it had the focus) it
// would mark nothing. Kept visible, the view then draws the focus mark
// along the inside of its frame until an entry is current.
namespace FocusMark {

void keepVisible(QAbstractItemView *view);

} // namespace FocusMark

} // namespace quillmoor
