// Restored changes that do not fit the table: each named with its ID, a
// long list cut short, and nothing restored unless the user agrees.
#include "MessageBoxes.h"
#include "RestoreMisfits.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace quillmoor;

namespace {

using Kind = journal::Misfit::Kind;

// Stands in for the program's message boxes: each call stores its text instead of opening a
// window, and a question is answered at once with the preset answer.
class ScriptedMessages final : public MessageBoxes
{
public:
    void show(QWidget *, const Message &message) override { shown.push_back(message.text); }
    Answer ask(QWidget *, const Question &question) override
    {
        asked.push_back(question.text);
        return answer;
    }
    // No unless a test sets another answer, so consent has to be given explicitly.
    Answer answer = Answer::No;
    QStringList shown;
    QStringList asked;
};

} // namespace

TEST(RestoreMisfits, EachIsNamedByItsIdAndALongListIsCutShort)
{
    EXPECT_EQ(RestoreMisfits::listOf({{Kind::RecordGone, 17, 0}, {Kind::IdTaken, 9, 1}, {Kind::NotLast, -3, 1}}),
              QStringLiteral("ID 17: record not in the table\n"
                             "add ID 9: the table already has a record of this ID\n"
                             "remove ID -3: the record is not the last in the table"));
    // Twelve misfits are named and a thirteenth line counts the rest: 1234 - 12 = 1222, written
    // with a thousands separator.
    const std::vector<journal::Misfit> many(1234, {Kind::RecordGone, 1170, 0});
    const QStringList lines = RestoreMisfits::listOf(many).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[11], QStringLiteral("ID 1170: record not in the table"));
    EXPECT_EQ(lines[12], QStringLiteral("Not listed here: 1,222"));
}

TEST(RestoreMisfits, TheRestGoesOnOnlyWhenTheUserAgrees)
{
    QWidget window;
    ScriptedMessages messages;
    // Declared after the messages it points to, so it is destroyed before them.
    MessageBoxSeam::Guard guard{&messages};
    journal::ReplayPlan plan;
    plan.misfits = {{Kind::IdTaken, 9, 0}};
    // One step that fits is enough for the question to be worth asking.
    plan.steps.resize(1);

    // The file name holds a %1 on purpose: it must come out unchanged, not be taken for a place to
    // fill in.
    EXPECT_FALSE(RestoreMisfits::restoreTheRest(window, QStringLiteral("t%1.bin"), plan));
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_TRUE(messages.asked[0].startsWith("These changes to t%1.bin do not fit"));
    EXPECT_EQ(messages.shown,
              QStringList{"The changes to t%1.bin were not restored; they are kept and offered again at the next start."});

    messages.answer = Answer::Yes;
    EXPECT_TRUE(RestoreMisfits::restoreTheRest(window, QStringLiteral("t.bin"), plan));
    // Still the one message from the refusal: agreeing adds none.
    EXPECT_EQ(messages.shown.size(), 1);

    // Nothing that fits: nothing to ask.
    plan.steps.clear();
    EXPECT_FALSE(RestoreMisfits::restoreTheRest(window, QStringLiteral("t.bin"), plan));
    // Two questions from the two calls before; this call added none.
    EXPECT_EQ(messages.asked.size(), 2);
    EXPECT_TRUE(messages.shown.back().startsWith(
        "None of the changes to t.bin fit the table as it is now:\n\nadd ID 9: the table already has a record of this ID\n\n"
        "The changes to t.bin were not restored"));
}
