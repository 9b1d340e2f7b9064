#pragma once

#include "ButtonColors.h"
#include "ButtonLook.h"
#include "ButtonPicture.h"
#include "PropertyBag.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>

class QShortcut;

namespace quillmoor {

// Picture sizes.
namespace PictureSizeMode {
constexpr std::int32_t Small = 0;
constexpr std::int32_t Normal = 1;
constexpr std::int32_t Natural = 2;
} // namespace PictureSizeMode

// Pointer shapes that need more than the shape table.
namespace Pointer {
constexpr std::int16_t Default = 0;
constexpr std::int16_t Custom = 99;
} // namespace Pointer

// The styled button's public face: its properties with their defaults and
// side effects, its stored settings, its events and what it asks of its host.
// Painting and input are added by the classes derived from it.
//
// A host creates the button and then either calls InitProperties (a button
// placed for the first time) or ReadProperties with its stored settings.
class ButtonProperties : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::int32_t SmallPictureSide = 16;
    static inline const QString DefaultSoundClick = QStringLiteral(".\\resources\\click.wav");
    static inline const QString DefaultSoundOver = QStringLiteral(".\\resources\\over.wav");
    static inline const QString Version = QStringLiteral("030102-155");

    explicit ButtonProperties(QWidget *parent = nullptr);

    // Gives every property its value for a newly placed button, marking
    // nothing changed.
    void InitProperties();
    // Loads the stored settings; a missing or unreadable key gives the
    // property its default. Repaints.
    void ReadProperties(const PropertyBag &bag);
    // Stores every property, the bag keeping only those that differ from
    // their defaults.
    void WriteProperties(PropertyBag &bag) const;

    // Repaints the whole button.
    virtual void Refresh() = 0;

    QString Caption() const { return m_caption; }
    void Caption(const QString &value);
    std::int32_t ButtonStyle() const { return m_buttonStyle; }
    void ButtonStyle(std::int32_t value);
    std::int32_t PicturePosition() const { return m_picturePosition; }
    void PicturePosition(std::int32_t value);
    PictureRef Picture() const { return m_picture; }
    void Picture(const PictureRef &value);
    PictureRef PictureHover() const { return m_pictureHover; }
    void PictureHover(const PictureRef &value);
    std::int32_t PictureWidth() const { return m_pictureWidth; }
    void PictureWidth(std::int32_t value);
    std::int32_t PictureHeight() const { return m_pictureHeight; }
    void PictureHeight(std::int32_t value);
    std::int32_t PictureSize() const { return m_pictureSize; }
    void PictureSize(std::int32_t value);
    ColorValue BackColor() const { return m_backColor; }
    void BackColor(ColorValue value);
    ColorValue ForeColor() const { return m_foreColor; }
    void ForeColor(ColorValue value);
    QFont Font() const { return m_font; }
    // Copies name, size, bold, italic, underline and strikethrough.
    void Font(const QFont &value);
    bool Enabled() const;
    void Enabled(bool value);
    std::int16_t MousePointer() const { return m_mousePointer; }
    void MousePointer(std::int16_t value);
    PictureRef MouseIcon() const { return m_mouseIcon; }
    void MouseIcon(const PictureRef &value);
    bool ShowFocusRect() const { return m_showFocusRect; }
    void ShowFocusRect(bool value);
    QString URL() const { return m_url; }
    void URL(const QString &value);
    bool XPDefaultColors() const { return m_xpDefaultColors; }
    void XPDefaultColors(bool value);
    ColorValue XPColor_Pressed() const { return m_xpColorPressed; }
    void XPColor_Pressed(ColorValue value);
    ColorValue XPColor_Hover() const { return m_xpColorHover; }
    void XPColor_Hover(ColorValue value);
    bool XPShowBorderAlways() const { return m_xpShowBorderAlways; }
    void XPShowBorderAlways(bool value);
    bool TransparentBG() const { return m_transparentBG; }
    void TransparentBG(bool value);
    ColorValue MaskColor() const { return m_maskColor; }
    void MaskColor(ColorValue value);
    std::int16_t BEVEL() const { return m_bevel; }
    void BEVEL(std::int16_t value);
    std::int16_t BEVELDEPTH() const { return m_bevelDepth; }
    void BEVELDEPTH(std::int16_t value);
    QString SoundClick() const { return m_soundClick; }
    void SoundClick(const QString &value);
    // Stored and returned only; nothing plays it.
    QVariant SoundOver() const { return m_soundOver; }
    void SoundOver(const QVariant &value);
    // Stored and returned only; the pointer does not change for it.
    bool DefCurHand() const { return m_defCurHand; }
    void DefCurHand(bool value);
    QString version() const;
    // Accepted and ignored: the version is the control's own.
    void version(const QString &value);
    // The widget is its own drawing surface.
    QWidget *hwnd() { return this; }

    // The natural size the picture is drawn from; stored with the settings.
    std::int32_t OriginalPicSizeW() const { return m_originalPicSizeW; }
    std::int32_t OriginalPicSizeH() const { return m_originalPicSizeH; }

    // Host services. User mode is false only while a form designer shows the
    // button, which then draws a simpler face.
    bool UserMode() const { return m_userMode; }
    void UserMode(bool value);
    // Whether the host window treats this as its default button.
    bool Default() const { return m_default; }
    void Default(bool value);
    // The host's name for this instance: the widget's object name.
    QString DisplayName() const;
    // The parent's font, or the application's without a parent.
    QFont HostFont() const;
    // The registered access key, lower-cased; "" for none.
    QString AccessKey() const { return m_accessKey; }

signals:
    void Click();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void MouseIn(qint16 Shift);
    void MouseOut(qint16 Shift);
    // A property was set, so that a designer knows to save the button again.
    void PropertyChanged(const QString &name);

protected:
    // Run whenever the size changes, after loading and after a style change.
    virtual void HandleResize() = 0;
    // The caption's access key was pressed.
    virtual void AccessKeyPressed() = 0;

    // The properties' share of what a repaint reads.
    ButtonLook PropertyLook() const;

    // What the hover picture swaps in and out, without any side effects.
    void ShowPicture(const PictureRef &picture) { m_picture = picture; }
    const PictureRef &NormalPicture() const { return m_normalPicture; }

    // The surface's background colour; a repaint may change it.
    ColorValue m_surfaceBack = SystemColor(SysColor::ButtonFace);

private:
    void MarkChanged(const QString &name);
    void UpdateAccessKey();
    void ApplyPointer();
    void FontChanged();
    QSize NaturalSizeOf(const PictureRef &picture) const;

    QString m_caption;
    std::int32_t m_buttonStyle = Style::ColourChanging;
    std::int32_t m_picturePosition = PicturePlace::Left;
    PictureRef m_picture;
    PictureRef m_pictureHover;
    PictureRef m_normalPicture;
    std::int32_t m_pictureWidth = DefaultPictureSide;
    std::int32_t m_pictureHeight = DefaultPictureSide;
    std::int32_t m_pictureSize = PictureSizeMode::Normal;
    std::int32_t m_originalPicSizeW = 0;
    std::int32_t m_originalPicSizeH = 0;
    ColorValue m_backColor = SystemColor(SysColor::ButtonFace);
    ColorValue m_foreColor = SystemColor(SysColor::ButtonText);
    QFont m_font;
    std::int16_t m_mousePointer = Pointer::Default;
    PictureRef m_mouseIcon;
    bool m_showFocusRect = true;
    QString m_url;
    bool m_xpDefaultColors = true;
    ColorValue m_xpColorPressed = SystemColor(SysColor::Highlight3D);
    ColorValue m_xpColorHover = SystemColor(SysColor::Light3D);
    bool m_xpShowBorderAlways = false;
    bool m_transparentBG = false;
    ColorValue m_maskColor = 0;
    std::int16_t m_bevel = DefaultBevel;
    std::int16_t m_bevelDepth = DefaultBevelDepth;
    QString m_soundClick = DefaultSoundClick;
    QVariant m_soundOver = DefaultSoundOver;
    bool m_defCurHand = false;

    bool m_userMode = true;
    bool m_default = false;
    QString m_accessKey;
    QShortcut *m_accessShortcut = nullptr;
};

} // namespace quillmoor
