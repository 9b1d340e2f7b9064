/*
 * These tests reach the button as a screen reader would: they ask Qt for the widget's accessible
 * interface, then read the role, name and state or perform the press action through it. Reading
 * must leave the painted image as it was, and pressing must end in the button's own Click signal.
 * Only the access-key rule is checked by calling ButtonAccessible directly.
 */
#include "ButtonAccessible.h"
#include "Button_XP.h"

#include <QAccessible>
#include <QImage>

#include <gtest/gtest.h>

using namespace quillmoor;

namespace {

QAccessibleInterface *accessibleOf(Button_XP &button)
{
    // Qt keeps the interface in its own cache, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(&button);
}

} // namespace

TEST(ButtonAccessible, IsAPushButtonNamedByItsCaption)
{
    Button_XP button;
    button.resize(100, 25);
    button.Caption(QStringLiteral("Sa&ve && close"));
    QAccessibleInterface *accessible = accessibleOf(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Save & close"));
    EXPECT_TRUE(accessible->state().focusable);
    // The interface obtained earlier must report the new caption, so the name cannot be stored
    // when the interface is made.
    button.Caption(QStringLiteral("Save"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Save"));
    // A name set by the host wins over the caption.
    button.setAccessibleName(QStringLiteral("Save the table"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Save the table"));
}

TEST(ButtonAccessible, SpokenCaptionDropsTheAccessKeyMark)
{
    // In "&&&x" the first two marks give one "&" and the third, marking x, is dropped, which
    // leaves "&x".
    const std::pair<const char *, const char *> cases[] = {
        {"&Open", "Open"}, {"R&&D", "R&D"}, {"End&", "End"}, {"", ""}, {"&&&x", "&x"}};
    for (const auto &[caption, spoken] : cases)
        EXPECT_EQ(ButtonAccessible::spokenCaption(QString::fromUtf8(caption)), QString::fromUtf8(spoken)) << caption;
}

TEST(ButtonAccessible, PressClicksOnlyAnEnabledButton)
{
    Button_XP button;
    button.resize(100, 25);
    int clicks = 0;
    QObject::connect(&button, &Button_XP::Click, [&clicks] { ++clicks; });
    QAccessibleActionInterface *actions = accessibleOf(button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    button.Enabled(false);
    EXPECT_TRUE(accessibleOf(button)->state().disabled);
    // The action interface was fetched while the button was enabled, so doAction has to look at
    // the current state; the count stays 1.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonAccessible, LeavesThePaintingAlone)
{
    Button_XP plain;
    plain.resize(100, 25);
    plain.Caption(QStringLiteral("Save"));
    const QImage before = plain.Image();
    QAccessibleInterface *accessible = accessibleOf(plain);
    ASSERT_NE(accessible, nullptr);
    (void)accessible->text(QAccessible::Name);
    (void)accessible->state();
    plain.Refresh();
    EXPECT_EQ(plain.Image(), before);
}
