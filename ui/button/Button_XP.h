#pragma once

#include "ButtonFace.h"

#include <QTimer>

#include <cstdint>

namespace quillmoor {

// The program's styled push button: five looks, an optional picture, hover
// tracking, a click sound, an optional link, and nine events of its own.
//
// A host creates it, names it (the name is the default caption), sizes it and
// loads its stored settings:
//     auto *button = new Button_XP(frame);
//     button->setObjectName("cmd_QSave");
//     button->setGeometry(88, 280, 105, 25);
//     button->ReadProperties(PropertyBag{{"caption", "Save"}, {"buttonstyle", 3}});
//     connect(button, &Button_XP::Click, window, &Window::Save);
class Button_XP : public ButtonFace
{
    Q_OBJECT

public:
    static constexpr int OverTimerIntervalMs = 10;

    explicit Button_XP(QWidget *parent = nullptr);

    // Opens URL: a "mailto:" link or a web address. Returns false when URL
    // is empty or no program took it.
    bool GoToURL();

    // What the access key and assistive technology's Press do: Click, then
    // the link; nothing while the button is disabled.
    void Activate();

    // Drawn pressed: held by the pointer or the space bar.
    bool IsPressed() const { return m_isPressed; }

protected:
    void AccessKeyPressed() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void OnPress(std::int16_t button, std::int16_t shift, float x, float y);
    void OnMove(std::int16_t button, std::int16_t shift, float x, float y);
    void OnRelease(std::int16_t button, std::int16_t shift, float x, float y);
    void OnKeyDown(std::int16_t code, std::int16_t shift);
    void OnKeyUp(std::int16_t code, std::int16_t shift);
    void OnTick();
    bool Inside(float x, float y) const;

    QTimer m_overTimer;
    bool m_keyHeld = false;
    std::int16_t m_lastButton = 0;
    std::int16_t m_lastShift = 0;
    float m_lastX = 0;
    float m_lastY = 0;
};

} // namespace quillmoor
