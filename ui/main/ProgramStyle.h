#pragma once

#include <QProxyStyle>

namespace quillmoor {

// The style the windows are drawn in, as the style it wraps draws them; only
// the tool bar extension icons are made when first shown. Qt's menu bar asks
// for one as it is built, and reading its pictures loads every image
// plug-in of the system before the first paint, for a button that the
// fixed-size main window never shows.
class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of `base`.
    explicit ProgramStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

} // namespace quillmoor
