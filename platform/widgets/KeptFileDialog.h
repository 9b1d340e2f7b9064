#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace quillmoor {

// Qt's file dialog writes its state (folder history, last folder, view) to
// the user's "QtProject" settings, a file or on Windows the registry, each
// time one is destroyed, and no option stops that. The program keeps nothing
// there, so each kind of file dialog is made once and serves the whole run:
// it belongs to its owner window only while it is shown.
class KeptFileDialog
{
public:
    // Shows `dialog` modal to `owner`: the first path chosen, or nullopt
    // when the dialog is cancelled.
    static std::optional<QString> run(QFileDialog &dialog, QWidget *owner);
};

} // namespace quillmoor
