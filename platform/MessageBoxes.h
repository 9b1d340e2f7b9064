#pragma once

#include "Seam.h"

#include <QString>

class QWidget;

namespace quillmoor {

enum class MessageIcon { None, Information, Warning, Critical };

struct Message
{
    QString text;
    QString title; // empty: the application's name
    MessageIcon icon = MessageIcon::None;
};

// Modal message boxes with a single OK button.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Returns when the user has closed the box.
    virtual void show(QWidget *parent, const Message &message) = 0;
};

using MessageBoxSeam = Seam<MessageBoxes>;

// Shows `message` through the current message-box service.
void showMessage(QWidget *parent, const Message &message);

} // namespace quillmoor
