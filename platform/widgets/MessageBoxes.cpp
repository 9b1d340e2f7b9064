#include "MessageBoxes.h"

#include "QuestionBox.h"

#include <QMessageBox>

namespace quillmoor {

namespace {

class QtMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *parent, const Message &message) override
    {
        QMessageBox box(toQt(message.icon), boxTitle(message.title), message.text,
                        QMessageBox::Ok, parent);
        box.exec();
    }

    Answer ask(QWidget *parent, const Question &question) override
    {
        QuestionBox box(parent, question);
        box.exec();
        return box.answer();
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
