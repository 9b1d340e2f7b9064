#include "FolderChooser.h"

#include "KeptFileDialog.h"

#include <QFileDialog>
#include <QPointer>

namespace quillmoor {

namespace {

// One dialog for the whole run (see KeptFileDialog).
QFileDialog &RunLongDialog()
{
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
        dialog.setWindowTitle(title);
        if (!start.isEmpty())
            dialog.setDirectory(start);
        return KeptFileDialog::run(dialog, parent);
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
