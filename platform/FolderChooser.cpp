#include "FolderChooser.h"

#include <QFileDialog>
#include <QPointer>

namespace quillmoor {

namespace {

// As with the open-file dialog: Qt's file dialog writes its state to the
// user's "QtProject" settings whenever one is destroyed, so one dialog
// serves the whole run and belongs to its owner only while it is shown.
QFileDialog &RunLongDialog()
{
    // The QPointer turns null if the dialog is ever destroyed, so the next call builds a new one.
    static QPointer<QFileDialog> dialog;
    if (!dialog) {
        dialog = new QFileDialog;
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    }
    return *dialog;
}

class QtFolderChooser final : public FolderChooser
{
public:
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &start) override
    {
        QFileDialog &dialog = RunLongDialog();
        dialog.setParent(parent, dialog.windowFlags());
        dialog.setWindowTitle(title);
        if (!start.isEmpty())
            dialog.setDirectory(start);
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        const QString folder = chosen ? dialog.selectedFiles().constFirst() : QString();
        dialog.setParent(nullptr, dialog.windowFlags());
        if (!chosen)
            return std::nullopt;
        return folder;
    }
};

} // namespace

template <>
FolderChooser &Seam<FolderChooser>::real()
{
    static QtFolderChooser chooser;
    return chooser;
}

} // namespace quillmoor
