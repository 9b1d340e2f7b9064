#pragma once

#include "Seam.h"

#include <QString>

#include <vector>

class QWidget;

namespace quillmoor {

enum class MessageIcon { None, Information, Warning, Critical, Question };

struct Message
{
    QString text;
    QString title; // empty: the application's name
    MessageIcon icon = MessageIcon::None;
};

// The buttons a question can offer; each is also its answer.
enum class Answer { Save, Discard, Cancel, Yes, No, Restore, Later, DiscardAll };

struct Question
{
    QString text;
    QString title; // empty: the application's name
    MessageIcon icon = MessageIcon::Question;
    std::vector<Answer> buttons;     // in the order shown
    Answer defaultButton = Answer::Cancel; // taken by Return
    Answer escapeButton = Answer::Cancel;  // taken by Escape and the close box
};

// Modal message boxes: a message with a single OK button, or a question.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Returns when the user has closed the box.
    virtual void show(QWidget *parent, const Message &message) = 0;
    // Returns the button the user chose.
    virtual Answer ask(QWidget *parent, const Question &question) = 0;
};

using MessageBoxSeam = Seam<MessageBoxes>;

// Shows `message` through the current message-box service.
void showMessage(QWidget *parent, const Message &message);

// Asks `question` through the current message-box service.
Answer askQuestion(QWidget *parent, const Question &question);

} // namespace quillmoor
