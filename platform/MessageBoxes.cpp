#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace quillmoor {

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

class QtMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget *parent, const Message &message) override
    {
        const QString title = message.title.isEmpty() ? QApplication::applicationName()
                                                      : message.title;
        QMessageBox box(toQt(message.icon), title, message.text, QMessageBox::Ok, parent);
        box.exec();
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

} // namespace quillmoor
