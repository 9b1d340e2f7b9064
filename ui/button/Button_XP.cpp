#include "Button_XP.h"

#include "ButtonAccessible.h"
#include "CursorQuery.h"
#include "InputCodes.h"
#include "ShellOpen.h"
#include "SoundPlayer.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>

namespace quillmoor {

namespace {

const QString MailPrefix = QStringLiteral("mailto:");

// Stored sound paths use backslashes as separators.
QString LocalPath(const QString &storedPath)
{
    QString path = storedPath;
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

Button_XP::Button_XP(QWidget *parent) : ButtonFace(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ButtonAccessible::install();
    m_overTimer.setInterval(OverTimerIntervalMs);
    connect(&m_overTimer, &QTimer::timeout, this, &Button_XP::OnTick);
}

bool Button_XP::GoToURL()
{
    const QString url = URL();
    if (url.startsWith(MailPrefix, Qt::CaseSensitive))
        return openUrl(QUrl(url, QUrl::TolerantMode));
    if (url.isEmpty())
        return false;
    return openUrl(QUrl::fromUserInput(url));
}

bool Button_XP::Inside(float x, float y) const
{
    return x >= 0 && x < width() && y >= 0 && y < height();
}

void Button_XP::OnPress(std::int16_t button, std::int16_t shift, float x, float y)
{
    m_lastButton = button;
    m_lastShift = shift;
    m_lastX = x;
    m_lastY = y;
    if (button != MouseBit::Right) {
        m_isPressed = true;
        Refresh();
    }
    emit MouseDown(button, shift, x, y);
}

void Button_XP::OnMove(std::int16_t button, std::int16_t shift, float x, float y)
{
    if (Inside(x, y) && !m_isOver) {
        m_overTimer.start();
        m_isOver = true;
        if (PictureHover())
            ShowPicture(PictureHover());
        emit MouseIn(shift);
        Refresh();
        // Shows the new look at once without running other events in between.
        repaint();
    }
    emit MouseMove(button, shift, x, y);
}

void Button_XP::OnRelease(std::int16_t button, std::int16_t shift, float x, float y)
{
    m_isPressed = false;
    if (button != MouseBit::Right) {
        Refresh();
        if (Inside(x, y)) {
            playSoundFile(LocalPath(SoundClick()));
            // A Click handler may close the window that owns the button.
            const QPointer<Button_XP> alive(this);
            emit Click();
            if (!alive)
                return;
            GoToURL();
        }
    }
    emit MouseUp(button, shift, x, y);
}

void Button_XP::OnKeyDown(std::int16_t code, std::int16_t shift)
{
    if (!m_keyHeld) {
        if (code == SpaceKeyCode) {
            m_isPressed = true;
            m_isOver = true;
            Refresh();
        }
        m_keyHeld = true;
    }
    emit KeyDown(code, shift);
}

void Button_XP::OnKeyUp(std::int16_t code, std::int16_t shift)
{
    if (code == SpaceKeyCode) {
        m_isPressed = false;
        m_isOver = false;
        Refresh();
        const QPointer<Button_XP> alive(this);
        OnRelease(MouseBit::Left, shift, 0, 0);
        if (!alive)
            return;
    }
    m_keyHeld = false;
    emit KeyUp(code, shift);
}

void Button_XP::OnTick()
{
    if (widgetUnderCursor() == this)
        return;
    m_overTimer.stop();
    m_isOver = false;
    ShowPicture(NormalPicture());
    emit MouseOut(m_lastShift);
    Refresh();
    // Drawn released while the pointer is away, pressed again on its return.
    if (m_isPressed) {
        m_isPressed = false;
        Refresh();
        m_isPressed = true;
    }
}

void Button_XP::AccessKeyPressed()
{
    Activate();
}

void Button_XP::Activate()
{
    if (!isEnabled())
        return;
    const QPointer<Button_XP> alive(this);
    emit Click();
    if (alive)
        GoToURL();
}

void Button_XP::mousePressEvent(QMouseEvent *event)
{
    OnPress(MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()),
            static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void Button_XP::mouseMoveEvent(QMouseEvent *event)
{
    OnMove(MouseButtonsOf(event->buttons()), ShiftStateOf(event->modifiers()),
           static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void Button_XP::mouseReleaseEvent(QMouseEvent *event)
{
    OnRelease(MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()),
              static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void Button_XP::mouseDoubleClickEvent(QMouseEvent *)
{
    // Qt keeps the pointer grabbed from here to the release, as for a press.
    OnPress(m_lastButton, m_lastShift, m_lastX, m_lastY);
}

void Button_XP::keyPressEvent(QKeyEvent *event)
{
    const QPointer<Button_XP> alive(this);
    const std::int16_t code = KeyCodeOf(event->key(), event->modifiers());
    OnKeyDown(code, ShiftStateOf(event->modifiers()));
    if (!alive)
        return;
    if (!event->text().isEmpty())
        emit KeyPress(CharacterCodeOf(event->text()));
    // Keys the button does nothing with go on to its window as well.
    if (code != SpaceKeyCode)
        event->ignore();
}

void Button_XP::keyReleaseEvent(QKeyEvent *event)
{
    // Some window systems report a held key as repeated releases and presses;
    // only the final release counts.
    if (event->isAutoRepeat())
        return;
    const std::int16_t code = KeyCodeOf(event->key(), event->modifiers());
    const QPointer<Button_XP> alive(this);
    OnKeyUp(code, ShiftStateOf(event->modifiers()));
    if (alive && code != SpaceKeyCode)
        event->ignore();
}

void Button_XP::focusInEvent(QFocusEvent *event)
{
    ButtonFace::focusInEvent(event);
    m_hasFocus = true;
    Refresh();
}

void Button_XP::focusOutEvent(QFocusEvent *event)
{
    ButtonFace::focusOutEvent(event);
    m_hasFocus = false;
    m_isPressed = false;
    // A space release will not reach the button now, so the hover look the
    // space bar gave it goes (the pointer's own hover runs the timer and ends
    // at a tick, with its MouseOut), and the next key down counts again.
    if (m_isOver && !m_overTimer.isActive())
        m_isOver = false;
    m_keyHeld = false;
    Refresh();
}

} // namespace quillmoor
