#pragma once

#include "MessageBoxes.h"

#include <QMessageBox>

#include <utility>
#include <vector>

namespace quillmoor {

// Of every message box: its icon, and its title (the application's name
// when `title` is empty).
QMessageBox::Icon toQt(MessageIcon icon);
QString boxTitle(const QString &title);

// The box a Question is asked in. The answers that keep or lose the user's
// changes carry the program's own captions, which say what they do and are
// translated with its other texts ("Discard Changes", not a standard Discard
// that a language may call "ignore"); a destructive answer is never the
// default, whatever the question asks.
class QuestionBox : public QMessageBox
{
    Q_OBJECT

public:
    QuestionBox(QWidget *parent, const quillmoor::Question &question); // not QMessageBox's icon

    // The button of each answer, in the order shown.
    QAbstractButton *button(Answer answer) const;

    // The answer whose button closed the box; the escape answer when none did.
    Answer answer() const;

private:
    std::vector<std::pair<QAbstractButton *, Answer>> m_buttons;
    Answer m_escape;
};

} // namespace quillmoor
