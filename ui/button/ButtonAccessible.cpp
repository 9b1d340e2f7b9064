#include "ButtonAccessible.h"

#include "AccessKey.h"
#include "Button_XP.h"

#include <QKeySequence>

#include <mutex>

namespace quillmoor {

namespace {

QAccessibleInterface *forButton(const QString &className, QObject *object)
{
    if (className != QLatin1String(Button_XP::staticMetaObject.className()))
        return nullptr;
    auto *button = qobject_cast<Button_XP *>(object);
    return button ? new ButtonAccessible(button) : nullptr;
}

} // namespace

ButtonAccessible::ButtonAccessible(Button_XP *button) : QAccessibleWidget(button, QAccessible::Button) {}

void ButtonAccessible::install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(forButton); });
}

Button_XP *ButtonAccessible::button() const
{
    return static_cast<Button_XP *>(widget());
}

QString ButtonAccessible::spokenCaption(const QString &caption)
{
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 >= caption.size())
                break;
            ++i;
        }
        spoken.append(caption[i]);
    }
    return spoken;
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return spokenCaption(button()->Caption());
    if (t == QAccessible::Accelerator) {
        const QString key = AccessKeyOf(button()->Caption());
        return key.isEmpty() ? QString() : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + key.toUpper();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->IsPressed();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void ButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        button()->Activate();
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return {};
    QStringList keys{QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    if (const QString accelerator = text(QAccessible::Accelerator); !accelerator.isEmpty())
        keys.append(accelerator);
    return keys;
}

} // namespace quillmoor
