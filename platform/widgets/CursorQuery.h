#pragma once

#include "Seam.h"

class QWidget;

namespace quillmoor {

// Which widget the pointer is over, asked outside of any mouse event.
class CursorQuery
{
public:
    virtual ~CursorQuery() = default;
    // The top-most widget under the pointer; null when it is over none of ours.
    virtual QWidget *widgetUnderCursor() = 0;
};

using CursorSeam = Seam<CursorQuery>;

QWidget *widgetUnderCursor();

} // namespace quillmoor
