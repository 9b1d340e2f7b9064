#pragma once

// The dialogs the windows would show, replaced through their seams for a
// measured run: the open dialog answers with one fixed file, and a message
// is kept instead of shown.
#include "FileChooser.h"
#include "MessageBoxes.h"

namespace quillmoor::bench {

class AnsweringChooser final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *, const FileChooserRequest &) override
    {
        return answer;
    }
    QString answer;
};

class RecordingMessages final : public MessageBoxes
{
public:
    void show(QWidget *, const Message &message) override { last = message.text; }
    // No measured step has anything unsaved to ask about; a question would
    // be a fault, and Cancel keeps it from changing anything.
    Answer ask(QWidget *, const Question &question) override
    {
        last = question.text;
        return Answer::Cancel;
    }
    QString last;
};

// Both, in place for as long as this object lives.
struct ReplacedDialogs
{
    AnsweringChooser chooser;
    RecordingMessages messages;
    FileChooserSeam::Guard chooserGuard{&chooser};
    MessageBoxSeam::Guard messageGuard{&messages};
};

} // namespace quillmoor::bench
