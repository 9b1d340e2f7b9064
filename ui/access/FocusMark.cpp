#include "FocusMark.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace quillmoor::FocusMark {

namespace {

class FrameMark final : public QObject
{
public:
    explicit FrameMark(QAbstractItemView *view) : QObject(view), m_view(view), m_viewport(view->viewport())
    {
        view->installEventFilter(this);
        m_viewport->installEventFilter(this);
    }

protected:
    // Only pointers are compared before the event is known: a view being
    // destroyed still sends some (its focus leaving it).
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            if (m_viewport)
                m_viewport->update();
            return false;
        }
        if (watched != m_viewport || event->type() != QEvent::Paint || m_painting)
            return false;
        QWidget *viewport = m_viewport;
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
    QPointer<QWidget> m_viewport;
    bool m_painting = false;
    bool m_marked = false;
};

} // namespace

void keepVisible(QAbstractItemView *view)
{
    new FrameMark(view);
}

} // namespace quillmoor::FocusMark
