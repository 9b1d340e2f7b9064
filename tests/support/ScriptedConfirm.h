#pragma once

#include <QString>
#include <QStringList>

#include <deque>

namespace quillmoor::test {

// Answers Save's questions from a script (no once it is used up) and keeps
// them.
struct ScriptedConfirm
{
    std::deque<bool> answers;
    QStringList asked;

    bool operator()(const QString &question)
    {
        asked.append(question);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace quillmoor::test
