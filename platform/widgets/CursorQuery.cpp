#include "CursorQuery.h"

#include <QApplication>
#include <QCursor>

namespace quillmoor {

namespace {

class QtCursorQuery final : public CursorQuery
{
public:
    QWidget *widgetUnderCursor() override { return QApplication::widgetAt(QCursor::pos()); }
};

} // namespace

template <>
CursorQuery &Seam<CursorQuery>::real()
{
    static QtCursorQuery query;
    return query;
}

QWidget *widgetUnderCursor()
{
    return CursorSeam::current().widgetUnderCursor();
}

} // namespace quillmoor
