/*
 * Reports journal changes that do not fit the table and asks whether to go on without them.
 * restoreTheRest builds its messages from listOf, which turns misfits into lines by their kind.
 * The plan itself is left untouched; the caller acts on the returned bool.
 */
#include "RestoreMisfits.h"

#include "CommandTexts.h"
#include "MessageBoxes.h"
#include "ReplayTexts.h"

#include <QLocale>
#include <QStringList>

namespace quillmoor {

namespace RestoreMisfits {

namespace {

// More lines would not fit a message box on the screen.
constexpr std::size_t MaxListed = 12;

std::string_view textOf(journal::Misfit::Kind kind)
{
    switch (kind) {
    case journal::Misfit::Kind::RecordGone: return ReplayTexts::RecordGone;
    case journal::Misfit::Kind::IdTaken: return ReplayTexts::IdTaken;
    case journal::Misfit::Kind::NotLast: return ReplayTexts::NotLast;
    }
    return ReplayTexts::RecordGone;
}

} // namespace

QString listOf(const std::vector<journal::Misfit> &misfits)
{
    QStringList lines;
    for (std::size_t i = 0; i < misfits.size() && i < MaxListed; ++i)
        lines.append(toQString(textOf(misfits[i].kind)).arg(misfits[i].id));
    // With 15 misfits, 12 lines are listed and a last line counts the other 3; with exactly 12
    // that line is left out.
    if (misfits.size() > MaxListed)
        lines.append(toQString(ReplayTexts::NotListed).arg(QLocale().toString(qulonglong(misfits.size() - MaxListed))));
    return lines.join(QLatin1Char('\n'));
}

bool restoreTheRest(QWidget &window, const QString &name, const journal::ReplayPlan &plan)
{
    const QString kept = toQString(CommandTexts::RestoreKept).arg(name);
    // With no step left there is nothing to choose, so a message takes the place of the question.
    if (plan.steps.empty()) {
        showMessage(&window, Message{toQString(ReplayTexts::NothingFits).arg(name, listOf(plan.misfits))
                                         + QLatin1String("\n\n") + kept,
                                     {}, MessageIcon::Warning});
        return false;
    }
    // The two-argument arg fills both places in one pass, so a "%2" inside a file name is not
    // taken for the list's place.
    if (askQuestion(&window, Question{toQString(ReplayTexts::RestoreTheRest).arg(name, listOf(plan.misfits)), {},
                                      MessageIcon::Question, {Answer::Yes, Answer::No}, Answer::No, Answer::No})
        == Answer::Yes)
        return true;
    showMessage(&window, Message{kept, {}, MessageIcon::Information});
    return false;
}

} // namespace RestoreMisfits

} // namespace quillmoor
