#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quillmoor {

namespace {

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

QMessageBox::StandardButton toQt(Answer answer)
{
    switch (answer) {
    case Answer::Save: return QMessageBox::Save;
    case Answer::Discard: return QMessageBox::Discard;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Restore:
    case Answer::Later:
    case Answer::DiscardAll:
        break;
    }
    return QMessageBox::NoButton;
}

// The buttons with no standard counterpart: their caption and role.
QAbstractButton *addButton(QMessageBox &box, Answer answer)
{
    switch (answer) {
    case Answer::Restore:
        return box.addButton(QCoreApplication::translate("Quillmoor", "Restore"), QMessageBox::AcceptRole);
    case Answer::Later:
        return box.addButton(QCoreApplication::translate("Quillmoor", "Later"), QMessageBox::RejectRole);
    case Answer::DiscardAll:
        return box.addButton(QCoreApplication::translate("Quillmoor", "Discard All"), QMessageBox::DestructiveRole);
    default:
        return box.addButton(toQt(answer));
    }
}

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

class QtMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *parent, const Message &message) override
    {
        QMessageBox box(toQt(message.icon), titleOr(message.title), message.text,
                        QMessageBox::Ok, parent);
        box.exec();
    }

    Answer ask(QWidget *parent, const Question &question) override
    {
        QMessageBox box(toQt(question.icon), titleOr(question.title), question.text,
                        QMessageBox::NoButton, parent);
        // Buttons added by caption have no StandardButton value to tell them apart, so each
        // pointer is kept with its Answer and looked up after exec().
        std::vector<std::pair<QAbstractButton *, Answer>> buttons;
        for (const Answer answer : question.buttons) {
            QAbstractButton *button = addButton(box, answer);
            buttons.emplace_back(button, answer);
            // The cast holds because both addButton overloads of QMessageBox used here return a
            // QPushButton.
            if (answer == question.defaultButton)
                box.setDefaultButton(static_cast<QPushButton *>(button));
            if (answer == question.escapeButton)
                box.setEscapeButton(button);
        }
        box.exec();
        for (const auto &[button, answer] : buttons) {
            if (box.clickedButton() == button)
                return answer;
        }
        // Reached when clickedButton() matches none of the listed buttons, for instance because it
        // is null; the question then counts as dismissed.
        return question.escapeButton;
    }
};

} // namespace

template <>
MessageBoxes &Seam<MessageBoxes>::real()
{
    static QtMessageBoxes boxes;
    return boxes;
}

void showMessage(QWidget *parent, const Message &message)
{
    MessageBoxSeam::current().show(parent, message);
}

Answer askQuestion(QWidget *parent, const Question &question)
{
    return MessageBoxSeam::current().ask(parent, question);
}

} // namespace quillmoor
