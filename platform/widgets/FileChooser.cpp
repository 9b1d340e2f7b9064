#include "FileChooser.h"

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
        // AnyFile: a typed name of a file that does not exist is returned too;
        // the Open command tells the user about it.
        dialog->setFileMode(QFileDialog::AnyFile);
    }
    return *dialog;
}

class QtFileChooser final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *parent,
                                            const FileChooserRequest &request) override
    {
        return choose(parent, request, QFileDialog::AcceptOpen);
    }

    std::optional<QString> chooseFileToSave(QWidget *parent,
                                            const FileChooserRequest &request) override
    {
        return choose(parent, request, QFileDialog::AcceptSave);
    }

private:
    static std::optional<QString> choose(QWidget *parent, const FileChooserRequest &request,
                                         QFileDialog::AcceptMode mode)
    {
        QFileDialog &dialog = RunLongDialog();
        dialog.setAcceptMode(mode);
        dialog.setDefaultSuffix(mode == QFileDialog::AcceptSave ? request.defaultSuffix : QString());
        dialog.setWindowTitle(request.title);
        dialog.setNameFilters(request.filters);
        if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
            dialog.selectNameFilter(request.filters.at(request.selectedFilter));
        if (!request.startFolder.isEmpty())
            dialog.setDirectory(request.startFolder);
        // The one dialog is kept between uses: the name chosen last (a table,
        // say) must not be offered for a file of another kind.
        dialog.selectFile(request.suggestedName);
        return KeptFileDialog::run(dialog, parent);
    }
};

} // namespace

template <>
FileChooser &Seam<FileChooser>::real()
{
    static QtFileChooser chooser;
    return chooser;
}

} // namespace quillmoor
