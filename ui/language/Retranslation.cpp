#include "Retranslation.h"

#include "DocumentTexts.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace quillmoor::Retranslation {

namespace {

class LanguageWatch final : public QObject
{
public:
    LanguageWatch(QWidget *widget, std::function<void()> apply, QObject *context)
        : QObject(widget), m_apply(std::move(apply)), m_context(context), m_hasContext(context)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent()
            && (!m_hasContext || m_context))
            m_apply();
        return false;
    }

private:
    std::function<void()> m_apply;
    QPointer<QObject> m_context;
    // Tells a context that was never given from one that has since been destroyed; m_context is
    // null in both cases.
    bool m_hasContext;
};

} // namespace

void keep(QWidget *widget, std::function<void()> apply, QObject *context)
{
    // Must run before the move below, which may leave apply empty.
    apply();
    if (widget)
        new LanguageWatch(widget, std::move(apply), context);
}

void windowTitle(QWidget *window, std::string_view source)
{
    keep(window, [window, source] { window->setWindowTitle(toQString(source)); });
}

void title(QGroupBox *box, std::string_view source)
{
    keep(box, [box, source] { box->setTitle(toQString(source)); });
}

void text(QLabel *label, std::string_view source)
{
    keep(label, [label, source] { label->setText(toQString(source)); });
}

void title(QMenu *menu, std::string_view source)
{
    keep(menu, [menu, source] { menu->setTitle(toQString(source)); });
}

void text(QAction *action, std::string_view source)
{
    // An action is no widget, so its parent is watched instead. As the context, the action also
    // stops the updates once it is deleted, before the lambda could use a dangling pointer.
    keep(qobject_cast<QWidget *>(action->parent()), [action, source] { action->setText(toQString(source)); },
         action);
}

void accessibleName(QWidget *widget, std::string_view source)
{
    keep(widget, [widget, source] { widget->setAccessibleName(toQString(source)); });
}

void accessibleDescription(QWidget *widget, std::string_view source)
{
    keep(widget, [widget, source] { widget->setAccessibleDescription(toQString(source)); });
}

} // namespace quillmoor::Retranslation
