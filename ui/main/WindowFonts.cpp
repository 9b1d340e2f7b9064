#include "WindowFonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace quillmoor::WindowFonts {

namespace {

const QString Arial = QStringLiteral("Arial");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");
const QString MicrosoftSansSerif = QStringLiteral("Microsoft Sans Serif");

// Width of MS Sans Serif's letters against its stand-in's, in percent.
constexpr int StandInStretch = 94;

QFont font(const QString &family, bool bold, bool italic)
{
    QFont result(family);
    result.setPointSizeF(PointSize);
    // Set, not inherited: a font that a control takes from the window must
    // not come with the narrowing of the window's stand-in font.
    result.setStretch(QFont::Unstretched);
    result.setBold(bold);
    result.setItalic(italic);
    return result;
}

} // namespace

void installFontSubstitutes()
{
    // Without these, fontconfig answers an unknown family with its general
    // sans font, which is wider and cuts captions off. Liberation Sans has
    // Arial's metrics; MS Sans Serif is close enough to them.
    QFont::insertSubstitutions(Arial, {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(MsSansSerif, {MicrosoftSansSerif,
                                             QStringLiteral("Liberation Sans"), Arial});
}

QFont defaultFont()
{
    QFont result = font(MsSansSerif, false, false);
    // The stand-in is wider than MS Sans Serif; narrowed to its width, the
    // guide window's long lines stay inside their frames. Asked of the list
    // of installed families, as a lookup of the font itself would load it
    // only to be told.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(MsSansSerif, Qt::CaseInsensitive)
        && !installed.contains(MicrosoftSansSerif, Qt::CaseInsensitive))
        result.setStretch(StandInStretch);
    return result;
}
QFont arialBold() { return font(Arial, true, false); }
QFont arialItalic() { return font(Arial, false, true); }
QFont arialBoldItalic() { return font(Arial, true, true); }

} // namespace quillmoor::WindowFonts
