#include "ButtonProperties.h"

#include "AccessKey.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>

#include <array>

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

} // namespace

ButtonProperties::ButtonProperties(QWidget *parent) : QWidget(parent)
{
}

// Setters call this after storing their value, so that a directly connected slot already reads the
// new one.
void ButtonProperties::MarkChanged(const QString &name)
{
    emit PropertyChanged(name);
}

void ButtonProperties::Caption(const QString &value)
{
    m_caption = value;
    MarkChanged(QStringLiteral("Caption"));
    UpdateAccessKey();
    // The caption is the button's name to assistive technology.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    Refresh();
}

void ButtonProperties::ButtonStyle(std::int32_t value)
{
    m_buttonStyle = value;
    MarkChanged(QStringLiteral("ButtonStyle"));
    // Goes through the setter, so choosing the XP style also announces TransparentBG and repaints
    // once more.
    if (value == Style::XP)
        TransparentBG(false);
    // The style decides the widget's outline as well as its face: ButtonFace's HandleResize sets
    // or clears the mask and ends with a Refresh of its own.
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
    // An unset picture counts as 32 x 32, while the empty picture, which is set, measures 0 x 0.
    const QSize natural = NaturalSizeOf(value);
    m_originalPicSizeW = natural.width();
    m_originalPicSizeH = natural.height();
    MarkChanged(QStringLiteral("Picture"));
    // Only in this mode does the drawn size follow the new picture; otherwise the picture is
    // fitted to the width and height already chosen.
    if (m_pictureSize == PictureSizeMode::Natural) {
        m_pictureWidth = natural.width();
        m_pictureHeight = natural.height();
    }
    Refresh();
}

void ButtonProperties::PictureHover(const PictureRef &value)
{
    // No repaint is needed, since PropertyLook hands over only the main picture.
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
    // An unlisted mode keeps the current width and height.
    default:
        break;
    }
    Refresh();
}

void ButtonProperties::BackColor(ColorValue value)
{
    m_backColor = value;
    MarkChanged(QStringLiteral("BackColor"));
    // ButtonFace fills the whole image with this colour before it paints the face.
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
    // Takes over only the family, size and style flags; other traits of m_font stay as they were.
    m_font.setFamily(value.family());
    // A QFont is sized in points or in pixels and reports -1 for the unit not in use, so the size
    // is copied in whichever unit was set.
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
    // Must precede Refresh, because the caption is drawn with the widget's font().
    setFont(m_font);
    Refresh();
}

bool ButtonProperties::Enabled() const
{
    // This attribute records only an explicit disabling of the button itself, whereas isEnabled()
    // is also false under a disabled parent.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void ButtonProperties::Enabled(bool value)
{
    setEnabled(value);
    MarkChanged(QStringLiteral("Enabled"));
    // Under a disabled parent the effective state does not change, so Qt sends no EnabledChange
    // event and this call alone updates the face.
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

// Both pointer setters call this, so the number and the icon may be set in either order.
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
    // Stored without a repaint, like the other XP settings below; PropertyLook picks the value up
    // at the next Refresh.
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

// Ignores what is written, so that reading the version back still gives the constant.
void ButtonProperties::version(const QString &)
{
}

void ButtonProperties::UserMode(bool value)
{
    // UserMode and Default repaint but emit no PropertyChanged.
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
    // The old shortcut goes first, so that the previous key stops working even when the new
    // caption has none.
    delete m_accessShortcut;
    m_accessShortcut = nullptr;
    if (m_accessKey.isEmpty())
        return;
    // Qt numbers letter keys by their upper-case code, while the access key is lower-case: "&Save"
    // gives "s", and 'S' (0x53) is Qt::Key_S.
    const auto key = static_cast<Qt::Key>(m_accessKey.at(0).toUpper().unicode());
    m_accessShortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, key)), this);
    // Lets the key work while another widget of the same window has the focus.
    m_accessShortcut->setContext(Qt::WindowShortcut);
    connect(m_accessShortcut, &QShortcut::activated, this, &ButtonProperties::AccessKeyPressed);
}

// Fills in the property side only; focus, press, hover and the parent's picture keep their
// defaults until ButtonFace::Look sets them. A new setting that affects painting has to be copied
// here, or the painters see its default.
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
