// The button's properties as they are kept: their defaults, and their
// reading from and writing to stored settings.
#include "ButtonProperties.h"

#include <QApplication>

#include <limits>

namespace quillmoor {

namespace {

// Stored values are read leniently: a value of the wrong type or out of range
// counts as missing.
template <class Int>
Int ReadInteger(const PropertyBag &bag, const QString &key, Int fallback)
{
    // The fallback is also passed as the bag's default, so a missing key goes through the same
    // checks as a stored one. The range is tested on the 64-bit value before narrowing: a stored
    // MousePointer of 40000 is above the 16-bit limit of 32767 and gives the default instead of
    // wrapping to a negative number.
    bool ok = false;
    const qlonglong value = bag.ReadProperty(key, qlonglong{fallback}).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        return fallback;
    return static_cast<Int>(value);
}

// Colours come signed or as their unsigned 32-bit pattern.
ColorValue ReadColor(const PropertyBag &bag, const QString &key, ColorValue fallback)
{
    bool ok = false;
    const qlonglong value = bag.ReadProperty(key, qlonglong{fallback}).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::uint32_t>::max())
        return fallback;
    // Going through the unsigned type brings both spellings of a colour together: -1 and
    // 4294967295 both become the bits 0xFFFFFFFF.
    return static_cast<ColorValue>(static_cast<std::uint32_t>(value));
}

bool ReadBool(const PropertyBag &bag, const QString &key, bool fallback)
{
    const QVariant value = bag.ReadProperty(key, fallback);
    // canConvert looks at the type, not the content, so text is accepted too: Qt reads "0" and
    // "false" in any letter case as false, and "yes" as true. The fallback serves types that have
    // no conversion to bool.
    return value.canConvert<bool>() ? value.toBool() : fallback;
}

QString ReadText(const PropertyBag &bag, const QString &key, const QString &fallback)
{
    const QVariant value = bag.ReadProperty(key, fallback);
    return value.canConvert<QString>() ? value.toString() : fallback;
}

PictureRef ReadPicture(const PropertyBag &bag, const QString &key)
{
    const QVariant value = bag.ReadProperty(key);
    // The type must match exactly; no conversion is tried. An invalid variant, which is what
    // PictureValue makes of an empty PictureRef, fails this test and so reads back as no picture.
    if (value.metaType() != QMetaType::fromType<ButtonPicture>())
        return std::nullopt;
    return value.value<ButtonPicture>();
}

// The largest stored font a button takes: far above any caption a window
// shows, far below what would ask the font engine for a glyph cache of
// gigabytes.
constexpr double MaxStoredFontPoints = 200.0;
constexpr int MaxStoredFontPixels = 270;

// A stored font, its size bounded to what a window can show: a size past the
// bound, zero or negative is the fallback's size.
QFont ReadFont(const PropertyBag &bag, const QString &key, const QFont &fallback)
{
    const QVariant value = bag.ReadProperty(key);
    if (value.metaType() != QMetaType::fromType<QFont>())
        return fallback;
    QFont font = value.value<QFont>();
    const double points = font.pointSizeF();
    const int pixels = font.pixelSize();
    // A QFont keeps its size in points or in pixels and reports -1 for the other unit. A 12-point
    // font therefore has pixels -1 and passes on its points, while a 300-pixel font fails on the
    // pixel bound without its points being looked at.
    const bool sizeFits = pixels > 0 ? pixels <= MaxStoredFontPixels : points > 0 && points <= MaxStoredFontPoints;
    if (!sizeFits) {
        // Only the size is replaced; family, weight and the rest stay as stored. It is copied in
        // the unit the fallback uses, because the other unit reads -1, which is not a size that
        // can be set.
        if (fallback.pixelSize() > 0)
            font.setPixelSize(fallback.pixelSize());
        else
            font.setPointSizeF(fallback.pointSizeF());
    }
    return font;
}

QVariant PictureValue(const PictureRef &picture)
{
    return picture ? QVariant::fromValue(*picture) : QVariant();
}

} // namespace

// Assigns the fields directly instead of going through the property setters. What is not assigned
// here, such as m_picture, the pointer and the enabled state, keeps the value it had.
void ButtonProperties::InitProperties()
{
    m_backColor = SystemColor(SysColor::ButtonFace);
    m_surfaceBack = m_backColor;
    m_foreColor = SystemColor(SysColor::ButtonText);
    m_showFocusRect = true;
    setFont(HostFont());
    m_font = HostFont();
    m_caption = DisplayName();
    m_picturePosition = PicturePlace::Left;
    m_buttonStyle = Style::ColourChanging;
    m_pictureWidth = DefaultPictureSide;
    m_pictureHeight = DefaultPictureSide;
    m_pictureSize = PictureSizeMode::Normal;
    // These hold a blank picture, not an empty PictureRef, so the test of PictureHover() in
    // Button_XP::OnMove is true after this call. When ReadProperties finds no stored hover
    // picture, that test is false and the shown picture stays.
    m_pictureHover = ButtonPicture();
    m_normalPicture = ButtonPicture();
    m_url.clear();
    m_xpColorPressed = SystemColor(SysColor::Highlight3D);
    m_xpColorHover = SystemColor(SysColor::Light3D);
    m_xpDefaultColors = true;
    m_soundOver = DefaultSoundOver;
    m_soundClick = DefaultSoundClick;
    m_transparentBG = false;
    m_maskColor = 0;
    m_xpShowBorderAlways = false;
    m_defCurHand = false;
    m_bevel = DefaultBevel;
    m_bevelDepth = DefaultBevelDepth;
    // Comes last so that the resize works from the finished values.
    HandleResize();
}

void ButtonProperties::ReadProperties(const PropertyBag &bag)
{
    m_backColor = ReadColor(bag, QStringLiteral("BackColor"), SystemColor(SysColor::ButtonFace));
    m_surfaceBack = m_backColor;
    m_foreColor = ReadColor(bag, QStringLiteral("ForeColor"), SystemColor(SysColor::ButtonText));
    m_showFocusRect = ReadBool(bag, QStringLiteral("ShowFocusRect"), true);
    m_caption = ReadText(bag, QStringLiteral("Caption"), DisplayName());
    m_picturePosition = ReadInteger(bag, QStringLiteral("PicturePosition"), PicturePlace::Left);
    m_buttonStyle = ReadInteger(bag, QStringLiteral("ButtonStyle"), Style::ColourChanging);
    m_picture = ReadPicture(bag, QStringLiteral("Picture"));
    m_pictureWidth = ReadInteger(bag, QStringLiteral("PictureWidth"), DefaultPictureSide);
    m_pictureHeight = ReadInteger(bag, QStringLiteral("PictureHeight"), DefaultPictureSide);
    m_pictureSize = ReadInteger(bag, QStringLiteral("PictureSize"), PictureSizeMode::Normal);
    m_originalPicSizeW = ReadInteger(bag, QStringLiteral("OriginalPicSizeW"), DefaultPictureSide);
    m_originalPicSizeH = ReadInteger(bag, QStringLiteral("OriginalPicSizeH"), DefaultPictureSide);

    // The widget and m_font each get the font; the widget's is the one WriteProperties stores.
    setFont(ReadFont(bag, QStringLiteral("Font"), HostFont()));
    m_font = ReadFont(bag, QStringLiteral("Font"), HostFont());

    m_pictureHover = ReadPicture(bag, QStringLiteral("PictureHover"));
    // One key fills two fields: m_picture is the picture on show, which hovering replaces, and
    // m_normalPicture is what OnTick puts back once the pointer has left.
    m_normalPicture = ReadPicture(bag, QStringLiteral("Picture"));
    MouseIcon(ReadPicture(bag, QStringLiteral("MouseIcon")));
    // This class has no field for the enabled state; the widget itself holds it.
    setEnabled(ReadBool(bag, QStringLiteral("Enabled"), true));
    m_mousePointer = ReadInteger(bag, QStringLiteral("MousePointer"), Pointer::Default);
    ApplyPointer();
    m_url = ReadText(bag, QStringLiteral("URL"), QString());
    m_xpColorPressed =
        ReadColor(bag, QStringLiteral("XPColor_Pressed"), SystemColor(SysColor::Highlight3D));
    m_xpColorHover = ReadColor(bag, QStringLiteral("XPColor_Hover"), SystemColor(SysColor::Light3D));
    m_xpDefaultColors = ReadBool(bag, QStringLiteral("XPDefaultColors"), true);
    // Kept in whatever type was stored, since the property is itself a QVariant.
    m_soundOver = bag.ReadProperty(QStringLiteral("SoundOver"), DefaultSoundOver);
    m_soundClick = ReadText(bag, QStringLiteral("SoundClick"), DefaultSoundClick);
    m_defCurHand = ReadBool(bag, QStringLiteral("DefCurHand"), false);
    m_xpShowBorderAlways = ReadBool(bag, QStringLiteral("XPShowBorderAlways"), false);
    m_maskColor = ReadColor(bag, QStringLiteral("MaskColor"), 0);
    m_transparentBG = ReadBool(bag, QStringLiteral("TransparentBG"), false);
    m_bevel = ReadInteger(bag, QStringLiteral("BEVEL"), DefaultBevel);
    m_bevelDepth = ReadInteger(bag, QStringLiteral("BEVELDEPTH"), DefaultBevelDepth);

    // The caption was assigned without its setter, so the access key has to be brought up to date
    // here.
    UpdateAccessKey();
    HandleResize();
}

// Keys and defaults must stay the same as in ReadProperties. A value equal to the default given
// here is left out of the bag, so a different default on the reading side would bring it back
// changed.
void ButtonProperties::WriteProperties(PropertyBag &bag) const
{
    const auto sys = [](int index) { return QVariant(SystemColor(index)); };
    // The default is the widget's name, so the name must be set before loading. A button named
    // cmdSave with the caption "cmdSave" stores no caption, and if it is renamed cmdOK before
    // ReadProperties it shows "cmdOK".
    bag.WriteProperty(QStringLiteral("Caption"), m_caption, DisplayName());
    bag.WriteProperty(QStringLiteral("PicturePosition"), m_picturePosition, PicturePlace::Left);
    bag.WriteProperty(QStringLiteral("ButtonStyle"), m_buttonStyle, Style::ColourChanging);
    bag.WriteProperty(QStringLiteral("Picture"), PictureValue(m_picture));
    bag.WriteProperty(QStringLiteral("PictureWidth"), m_pictureWidth, DefaultPictureSide);
    bag.WriteProperty(QStringLiteral("PictureHeight"), m_pictureHeight, DefaultPictureSide);
    bag.WriteProperty(QStringLiteral("PictureSize"), m_pictureSize, PictureSizeMode::Normal);
    bag.WriteProperty(QStringLiteral("OriginalPicSizeW"), m_originalPicSizeW, DefaultPictureSide);
    bag.WriteProperty(QStringLiteral("OriginalPicSizeH"), m_originalPicSizeH, DefaultPictureSide);
    bag.WriteProperty(QStringLiteral("PictureHover"), PictureValue(m_pictureHover));
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), font(), HostFont());
    bag.WriteProperty(QStringLiteral("MouseIcon"), PictureValue(m_mouseIcon));
    // Widened to int so that value and default have the same type; ReadInteger checks the range
    // again before narrowing.
    bag.WriteProperty(QStringLiteral("MousePointer"), int{m_mousePointer}, int{Pointer::Default});
    bag.WriteProperty(QStringLiteral("ShowFocusRect"), m_showFocusRect, true);
    bag.WriteProperty(QStringLiteral("URL"), m_url, QString());
    bag.WriteProperty(QStringLiteral("XPColor_Pressed"), m_xpColorPressed, sys(SysColor::Highlight3D));
    bag.WriteProperty(QStringLiteral("XPColor_Hover"), m_xpColorHover, sys(SysColor::Light3D));
    bag.WriteProperty(QStringLiteral("XPDefaultColors"), m_xpDefaultColors, true);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, sys(SysColor::ButtonFace));
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColor, sys(SysColor::ButtonText));
    bag.WriteProperty(QStringLiteral("SoundOver"), m_soundOver, DefaultSoundOver);
    bag.WriteProperty(QStringLiteral("SoundClick"), m_soundClick, DefaultSoundClick);
    bag.WriteProperty(QStringLiteral("DefCurHand"), m_defCurHand, false);
    bag.WriteProperty(QStringLiteral("XPShowBorderAlways"), m_xpShowBorderAlways, false);
    bag.WriteProperty(QStringLiteral("MaskColor"), m_maskColor, 0);
    bag.WriteProperty(QStringLiteral("TransparentBG"), m_transparentBG, false);
    bag.WriteProperty(QStringLiteral("BEVEL"), int{m_bevel}, int{DefaultBevel});
    bag.WriteProperty(QStringLiteral("BEVELDEPTH"), int{m_bevelDepth}, int{DefaultBevelDepth});
}

} // namespace quillmoor
