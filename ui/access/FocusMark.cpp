#include "FocusMark.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace quillmoor::FocusMark {

namespace {

class FrameMark final : public QObject
{
public:
    explicit FrameMark(QAbstractItemView *view) : QObject(view), m_view(view)
    {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *viewport = m_view->viewport();
        if (watched == m_view && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            viewport->update();
        if (watched != viewport || event->type() != QEvent::Paint || m_painting)
            return false;
        const bool wanted = m_view->hasFocus() && !m_view->currentIndex().isValid();
        // Qt repaints only the entries that change: the mark along the
        // frame goes with a repaint of the whole.
        if (m_marked && !wanted)
            viewport->update();
        m_marked = wanted;
        if (!wanted)
            return false;
        // The view paints itself first, then the mark goes over it.
        m_painting = true;
        QCoreApplication::sendEvent(viewport, event);
        m_painting = false;
        QPainter painter(viewport);
        QStyleOptionFocusRect option;
        option.initFrom(m_view);
        option.rect = viewport->rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = m_view->palette().color(QPalette::Base);
        m_view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_view);
        return true;
    }

private:
    QAbstractItemView *m_view;
    bool m_painting = false;
    bool m_marked = false;
};

} // namespace

void keepVisible(QAbstractItemView *view)
{
    new FrameMark(view);
}

} // namespace quillmoor::FocusMark
