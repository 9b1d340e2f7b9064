#include "ButtonProperties.h"

#include "AccessKey.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>

#include <array>
#include <limits>

namespace quillmoor {

namespace {

struct PointerShape
{
    std::int16_t code = 0;
    Qt::CursorShape shape = Qt::ArrowCursor;
};

// The standard pointer shapes by number; any other number but the custom
// one gives the default arrow.
constexpr std::array<PointerShape, 15> PointerShapes{{
    {1, Qt::ArrowCursor},
    {2, Qt::CrossCursor},
    {3, Qt::IBeamCursor},
    {4, Qt::ArrowCursor},
    {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor},
    {7, Qt::SizeVerCursor},
    {8, Qt::SizeFDiagCursor},
    {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},
    {11, Qt::WaitCursor},
    {12, Qt::ForbiddenCursor},
    {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor},
    {15, Qt::SizeAllCursor},
}};

// Stored values are read leniently: a value of the wrong type or out of range
// counts as missing.
template <class Int>
Int ReadInteger(const PropertyBag &bag, const QString &key, Int fallback)
{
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
    return static_cast<ColorValue>(static_cast<std::uint32_t>(value));
}

bool ReadBool(const PropertyBag &bag, const QString &key, bool fallback)
{
    const QVariant value = bag.ReadProperty(key, fallback);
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
    const bool sizeFits = pixels > 0 ? pixels <= MaxStoredFontPixels : points > 0 && points <= MaxStoredFontPoints;
    if (!sizeFits) {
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

ButtonProperties::ButtonProperties(QWidget *parent) : QWidget(parent)
{
}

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

    setFont(ReadFont(bag, QStringLiteral("Font"), HostFont()));
    m_font = ReadFont(bag, QStringLiteral("Font"), HostFont());

    m_pictureHover = ReadPicture(bag, QStringLiteral("PictureHover"));
    m_normalPicture = ReadPicture(bag, QStringLiteral("Picture"));
    MouseIcon(ReadPicture(bag, QStringLiteral("MouseIcon")));
    setEnabled(ReadBool(bag, QStringLiteral("Enabled"), true));
    m_mousePointer = ReadInteger(bag, QStringLiteral("MousePointer"), Pointer::Default);
    ApplyPointer();
    m_url = ReadText(bag, QStringLiteral("URL"), QString());
    m_xpColorPressed =
        ReadColor(bag, QStringLiteral("XPColor_Pressed"), SystemColor(SysColor::Highlight3D));
    m_xpColorHover = ReadColor(bag, QStringLiteral("XPColor_Hover"), SystemColor(SysColor::Light3D));
    m_xpDefaultColors = ReadBool(bag, QStringLiteral("XPDefaultColors"), true);
    m_soundOver = bag.ReadProperty(QStringLiteral("SoundOver"), DefaultSoundOver);
    m_soundClick = ReadText(bag, QStringLiteral("SoundClick"), DefaultSoundClick);
    m_defCurHand = ReadBool(bag, QStringLiteral("DefCurHand"), false);
    m_xpShowBorderAlways = ReadBool(bag, QStringLiteral("XPShowBorderAlways"), false);
    m_maskColor = ReadColor(bag, QStringLiteral("MaskColor"), 0);
    m_transparentBG = ReadBool(bag, QStringLiteral("TransparentBG"), false);
    m_bevel = ReadInteger(bag, QStringLiteral("BEVEL"), DefaultBevel);
    m_bevelDepth = ReadInteger(bag, QStringLiteral("BEVELDEPTH"), DefaultBevelDepth);

    UpdateAccessKey();
    HandleResize();
}

void ButtonProperties::WriteProperties(PropertyBag &bag) const
{
    const auto sys = [](int index) { return QVariant(SystemColor(index)); };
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

void ButtonProperties::MarkChanged(const QString &name)
{
    emit PropertyChanged(name);
}

void ButtonProperties::Caption(const QString &value)
{
    m_caption = value;
    MarkChanged(QStringLiteral("Caption"));
    UpdateAccessKey();
    Refresh();
}

void ButtonProperties::ButtonStyle(std::int32_t value)
{
    m_buttonStyle = value;
    MarkChanged(QStringLiteral("ButtonStyle"));
    if (value == Style::XP)
        TransparentBG(false);
    HandleResize();
}

void ButtonProperties::PicturePosition(std::int32_t value)
{
    m_picturePosition = value;
    MarkChanged(QStringLiteral("PicturePosition"));
    Refresh();
}

QSize ButtonProperties::NaturalSizeOf(const PictureRef &picture) const
{
    return picture ? picture->NaturalPixels() : QSize(DefaultPictureSide, DefaultPictureSide);
}

void ButtonProperties::Picture(const PictureRef &value)
{
    m_picture = value;
    m_normalPicture = value;
    const QSize natural = NaturalSizeOf(value);
    m_originalPicSizeW = natural.width();
    m_originalPicSizeH = natural.height();
    MarkChanged(QStringLiteral("Picture"));
    if (m_pictureSize == PictureSizeMode::Natural) {
        m_pictureWidth = natural.width();
        m_pictureHeight = natural.height();
    }
    Refresh();
}

void ButtonProperties::PictureHover(const PictureRef &value)
{
    m_pictureHover = value;
    MarkChanged(QStringLiteral("PictureHover"));
}

void ButtonProperties::PictureWidth(std::int32_t value)
{
    m_pictureWidth = value;
    MarkChanged(QStringLiteral("PictureWidth"));
    Refresh();
}

void ButtonProperties::PictureHeight(std::int32_t value)
{
    m_pictureHeight = value;
    MarkChanged(QStringLiteral("PictureHeight"));
    Refresh();
}

void ButtonProperties::PictureSize(std::int32_t value)
{
    m_pictureSize = value;
    MarkChanged(QStringLiteral("PictureSize"));
    switch (value) {
    case PictureSizeMode::Small:
        m_pictureWidth = SmallPictureSide;
        m_pictureHeight = SmallPictureSide;
        break;
    case PictureSizeMode::Normal:
        m_pictureWidth = DefaultPictureSide;
        m_pictureHeight = DefaultPictureSide;
        break;
    case PictureSizeMode::Natural:
        m_pictureWidth = m_picture ? m_originalPicSizeW : DefaultPictureSide;
        m_pictureHeight = m_picture ? m_originalPicSizeH : DefaultPictureSide;
        break;
    default:
        break;
    }
    Refresh();
}

void ButtonProperties::BackColor(ColorValue value)
{
    m_backColor = value;
    MarkChanged(QStringLiteral("BackColor"));
    m_surfaceBack = value;
    Refresh();
}

void ButtonProperties::ForeColor(ColorValue value)
{
    m_foreColor = value;
    MarkChanged(QStringLiteral("ForeColor"));
    Refresh();
}

void ButtonProperties::Font(const QFont &value)
{
    m_font.setFamily(value.family());
    if (value.pointSizeF() > 0)
        m_font.setPointSizeF(value.pointSizeF());
    else if (value.pixelSize() > 0)
        m_font.setPixelSize(value.pixelSize());
    m_font.setBold(value.bold());
    m_font.setItalic(value.italic());
    m_font.setUnderline(value.underline());
    m_font.setStrikeOut(value.strikeOut());
    FontChanged();
    MarkChanged(QStringLiteral("Font"));
}

void ButtonProperties::FontChanged()
{
    setFont(m_font);
    Refresh();
}

bool ButtonProperties::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void ButtonProperties::Enabled(bool value)
{
    setEnabled(value);
    MarkChanged(QStringLiteral("Enabled"));
    Refresh();
}

void ButtonProperties::MousePointer(std::int16_t value)
{
    m_mousePointer = value;
    ApplyPointer();
    MarkChanged(QStringLiteral("MousePointer"));
}

void ButtonProperties::MouseIcon(const PictureRef &value)
{
    m_mouseIcon = value;
    ApplyPointer();
    MarkChanged(QStringLiteral("MouseIcon"));
}

void ButtonProperties::ApplyPointer()
{
    if (m_mousePointer == Pointer::Custom) {
        if (m_mouseIcon && !m_mouseIcon->Image().isNull())
            setCursor(QCursor(QPixmap::fromImage(m_mouseIcon->Image())));
        else
            unsetCursor();
        return;
    }
    for (const PointerShape &entry : PointerShapes) {
        if (entry.code == m_mousePointer) {
            setCursor(entry.shape);
            return;
        }
    }
    unsetCursor();
}

void ButtonProperties::ShowFocusRect(bool value)
{
    m_showFocusRect = value;
    MarkChanged(QStringLiteral("ShowFocusRect"));
    Refresh();
}

void ButtonProperties::URL(const QString &value)
{
    m_url = value;
    MarkChanged(QStringLiteral("URL"));
}

void ButtonProperties::XPDefaultColors(bool value)
{
    m_xpDefaultColors = value;
    MarkChanged(QStringLiteral("XPDefaultColors"));
}

void ButtonProperties::XPColor_Pressed(ColorValue value)
{
    m_xpColorPressed = value;
    MarkChanged(QStringLiteral("XPColor_Pressed"));
}

void ButtonProperties::XPColor_Hover(ColorValue value)
{
    m_xpColorHover = value;
    MarkChanged(QStringLiteral("XPColor_Hover"));
}

void ButtonProperties::XPShowBorderAlways(bool value)
{
    m_xpShowBorderAlways = value;
    MarkChanged(QStringLiteral("XPShowBorderAlways"));
}

void ButtonProperties::TransparentBG(bool value)
{
    m_transparentBG = value;
    MarkChanged(QStringLiteral("TransparentBG"));
    Refresh();
}

void ButtonProperties::MaskColor(ColorValue value)
{
    m_maskColor = value;
    MarkChanged(QStringLiteral("MaskColor"));
    Refresh();
}

void ButtonProperties::BEVEL(std::int16_t value)
{
    m_bevel = value;
    MarkChanged(QStringLiteral("BEVEL"));
    Refresh();
}

void ButtonProperties::BEVELDEPTH(std::int16_t value)
{
    m_bevelDepth = value;
    MarkChanged(QStringLiteral("BEVELDEPTH"));
    Refresh();
}

void ButtonProperties::SoundClick(const QString &value)
{
    m_soundClick = value;
    MarkChanged(QStringLiteral("SoundClick"));
}

void ButtonProperties::SoundOver(const QVariant &value)
{
    m_soundOver = value;
    MarkChanged(QStringLiteral("SoundOver"));
}

void ButtonProperties::DefCurHand(bool value)
{
    m_defCurHand = value;
    MarkChanged(QStringLiteral("DefCurHand"));
}

QString ButtonProperties::version() const
{
    return Version;
}

void ButtonProperties::version(const QString &)
{
}

void ButtonProperties::UserMode(bool value)
{
    m_userMode = value;
    Refresh();
}

void ButtonProperties::Default(bool value)
{
    m_default = value;
    Refresh();
}

QString ButtonProperties::DisplayName() const
{
    return objectName();
}

QFont ButtonProperties::HostFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void ButtonProperties::UpdateAccessKey()
{
    m_accessKey = AccessKeyOf(m_caption);
    delete m_accessShortcut;
    m_accessShortcut = nullptr;
    if (m_accessKey.isEmpty())
        return;
    const auto key = static_cast<Qt::Key>(m_accessKey.at(0).toUpper().unicode());
    m_accessShortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, key)), this);
    m_accessShortcut->setContext(Qt::WindowShortcut);
    connect(m_accessShortcut, &QShortcut::activated, this, &ButtonProperties::AccessKeyPressed);
}

ButtonLook ButtonProperties::PropertyLook() const
{
    ButtonLook look;
    look.buttonStyle = m_buttonStyle;
    look.backColor = m_backColor;
    look.foreColor = m_foreColor;
    look.transparentBG = m_transparentBG;
    look.xpDefaultColors = m_xpDefaultColors;
    look.xpColorPressed = m_xpColorPressed;
    look.xpColorHover = m_xpColorHover;
    look.xpShowBorderAlways = m_xpShowBorderAlways;
    look.showFocusRect = m_showFocusRect;
    look.bevel = m_bevel;
    look.bevelDepth = m_bevelDepth;
    look.maskColor = m_maskColor;
    look.caption = m_caption;
    look.picture = m_picture;
    look.picturePosition = m_picturePosition;
    look.pictureWidth = m_pictureWidth;
    look.pictureHeight = m_pictureHeight;
    look.originalPicSizeW = m_originalPicSizeW;
    look.originalPicSizeH = m_originalPicSizeH;
    // The button's own flag: a disabled window blocks input but keeps its buttons' faces.
    look.enabled = Enabled();
    look.userMode = m_userMode;
    look.isDefault = m_default;
    return look;
}

} // namespace quillmoor
