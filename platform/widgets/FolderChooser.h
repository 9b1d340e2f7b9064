#pragma once

#include "Seam.h"

#include <QString>

#include <optional>

class QWidget;

namespace quillmoor {

// The desktop's choose-a-folder dialog.
class FolderChooser
{
public:
    virtual ~FolderChooser() = default;
    // The chosen folder's full path, opened at `start` when it is given;
    // nullopt when the user cancels.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &start) = 0;
};

using FolderChooserSeam = Seam<FolderChooser>;

} // namespace quillmoor
