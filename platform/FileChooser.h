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
};

// The desktop's open-file dialog.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen file's full path (a file that does not exist is accepted);
    // nullopt when the user cancels.
    virtual std::optional<QString> chooseFileToOpen(QWidget *parent,
                                                    const FileChooserRequest &request) = 0;
};

using FileChooserSeam = Seam<FileChooser>;

} // namespace quillmoor
