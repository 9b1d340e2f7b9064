#pragma once

#include "Seam.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace quillmoor {

struct FileChooserRequest
{
    QString title;
    QStringList filters; // Qt name filters, e.g. "File (*.bin)"
    int selectedFilter = 0;
    // The folder the dialog shows first; empty: the dialog's own choice.
    QString startFolder;
    // Saving: added to a typed name that has no suffix (e.g. "csv").
    QString defaultSuffix;
    // The name the dialog offers; empty: none, whatever was chosen before.
    QString suggestedName;
};

// The desktop's open-file and save-file dialogs.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen file's full path (a file that does not exist is accepted);
    // nullopt when the user cancels.
    virtual std::optional<QString> chooseFileToOpen(QWidget *parent,
                                                    const FileChooserRequest &request) = 0;
    // The full path of the file to write (the dialog has asked before one
    // that exists is replaced); nullopt when the user cancels. A chooser
    // that offers no saving cancels.
    virtual std::optional<QString> chooseFileToSave(QWidget *parent,
                                                    const FileChooserRequest &request)
    {
        Q_UNUSED(parent);
        Q_UNUSED(request);
        return std::nullopt;
    }
};

using FileChooserSeam = Seam<FileChooser>;

} // namespace quillmoor
