#include "QuestionBox.h"

#include <QApplication>
#include <QPushButton>

namespace quillmoor {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString boxTitle(const QString &title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

namespace {

bool isDestructive(Answer answer)
{
    return answer == Answer::Discard || answer == Answer::DiscardAll;
}

// The buttons of the program's own: their caption and role; the others are
// Qt's standard buttons.
QPushButton *answerButton(QMessageBox &box, Answer answer)
{
    const auto own = [&box](const char *caption, QMessageBox::ButtonRole role) {
        return box.addButton(QCoreApplication::translate("Quillmoor", caption), role);
    };
    switch (answer) {
    case Answer::Save: return own(QT_TRANSLATE_NOOP("Quillmoor", "Save"), QMessageBox::AcceptRole);
    case Answer::Discard: return own(QT_TRANSLATE_NOOP("Quillmoor", "Discard Changes"), QMessageBox::DestructiveRole);
    case Answer::Restore: return own(QT_TRANSLATE_NOOP("Quillmoor", "Restore Changes"), QMessageBox::AcceptRole);
    case Answer::Later: return own(QT_TRANSLATE_NOOP("Quillmoor", "Later"), QMessageBox::RejectRole);
    case Answer::DiscardAll: return own(QT_TRANSLATE_NOOP("Quillmoor", "Discard All"), QMessageBox::DestructiveRole);
    case Answer::Cancel: return box.addButton(QMessageBox::Cancel);
    case Answer::Yes: return box.addButton(QMessageBox::Yes);
    case Answer::No: return box.addButton(QMessageBox::No);
    }
    return box.addButton(QMessageBox::Cancel);
}

} // namespace

QuestionBox::QuestionBox(QWidget *parent, const quillmoor::Question &question)
    : QMessageBox(toQt(question.icon), boxTitle(question.title), question.text, QMessageBox::NoButton, parent),
      m_escape(question.escapeButton)
{
    QPushButton *safe = nullptr;
    for (const Answer answer : question.buttons) {
        QPushButton *button = answerButton(*this, answer);
        m_buttons.emplace_back(button, answer);
        if (answer == question.defaultButton && !isDestructive(answer))
            setDefaultButton(button);
        if (!safe && !isDestructive(answer))
            safe = button;
        if (answer == question.escapeButton)
            setEscapeButton(button);
    }
    // Qt would pick a default of its own (the first accepting button); a
    // question whose default would lose data gets its first safe answer.
    if (!defaultButton() && safe)
        setDefaultButton(safe);
}

QAbstractButton *QuestionBox::button(Answer answer) const
{
    for (const auto &[button, its] : m_buttons) {
        if (its == answer)
            return button;
    }
    return nullptr;
}

Answer QuestionBox::answer() const
{
    for (const auto &[button, its] : m_buttons) {
        if (clickedButton() == button)
            return its;
    }
    return m_escape;
}

} // namespace quillmoor
