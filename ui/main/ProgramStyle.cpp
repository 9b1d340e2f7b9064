#include "ProgramStyle.h"

#include "DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>

namespace quillmoor {

ProgramStyle::ProgramStyle(QStyle *base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton
        && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The direction picks the arrow; it is all of the request that the icon
    // depends on, and it is taken now, from where the base style takes it.
    QStyleOption request;
    request.direction = option ? option->direction : QGuiApplication::layoutDirection();
    const QPointer<QStyle> base = baseStyle();
    return QIcon(new DeferredIconEngine([base, standardIcon, request] {
        return base ? base->standardIcon(standardIcon, &request, nullptr) : QIcon();
    }));
}

} // namespace quillmoor
