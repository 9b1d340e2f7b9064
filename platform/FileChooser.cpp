#include "FileChooser.h"

#include <QFileDialog>

namespace quillmoor {

namespace {

class QtFileChooser final : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(QWidget *parent,
                                            const FileChooserRequest &request) override
    {
        QFileDialog dialog(parent, request.title);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile: a typed name of a file that does not exist is returned too;
        // the Open command tells the user about it.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(request.filters);
        if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
            dialog.selectNameFilter(request.filters.at(request.selectedFilter));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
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
