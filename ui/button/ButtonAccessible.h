#pragma once

#include <QAccessibleWidget>

namespace quillmoor {

class Button_XP;

// What assistive technology sees of the styled button: a push button named
// by its caption (without the access key's "&"), pressed by the Press
// action as its access key presses it. The button paints itself; this adds
// nothing to its painting.
class ButtonAccessible final : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(Button_XP *button);

    // Makes Qt build one for every styled button; any number of calls.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // QAccessibleWidget is the action interface too.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // The caption as read aloud: "&&" is one "&", a single "&" goes.
    static QString spokenCaption(const QString &caption);

private:
    Button_XP *button() const;
};

} // namespace quillmoor
