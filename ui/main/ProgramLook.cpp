/*
 * Sets the look for the whole application; setStyle takes ownership of the new ProgramStyle, which
 * in turn owns the classic style it wraps.
 */
#include "ProgramLook.h"

#include "ProgramArt.h"
#include "ProgramStyle.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace quillmoor::ProgramLook {

void apply()
{
    WindowFonts::installFontSubstitutes();
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new ProgramStyle(classic));
    QApplication::setWindowIcon(ProgramArt::windowIcon());
}

} // namespace quillmoor::ProgramLook
