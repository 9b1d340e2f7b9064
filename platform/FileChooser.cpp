#include "FileChooser.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QPointer>

namespace quillmoor {

namespace {

// Qt's file dialog writes its state (folder history, last folder, view) to
// the user's "QtProject" settings, a file or on Windows the registry, each
// time one is destroyed, and no option stops that. The program stores nothing
// between runs, so one dialog serves the whole run and is never destroyed: it
// belongs to its owner window only while it is shown.
QFileDialog &RunLongDialog()
{
    // QPointer turns null if the dialog is deleted elsewhere, and the next call then builds a new
    // one.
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

// Gives the dialog back to no window when it closes, so that no owner takes
// it along when the owner goes.
class Lent
{
public:
    Lent(QFileDialog &dialog, QWidget *owner) : m_dialog(&dialog)
    {
        dialog.setParent(owner, dialog.windowFlags());
    }
    ~Lent()
    {
        if (m_dialog)
            m_dialog->setParent(nullptr, m_dialog->windowFlags());
    }
    Lent(const Lent &) = delete;
    Lent &operator=(const Lent &) = delete;

private:
    QPointer<QFileDialog> m_dialog;
};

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
        const Lent lent(dialog, parent);
        dialog.setAcceptMode(mode);
        dialog.setDefaultSuffix(mode == QFileDialog::AcceptSave ? request.defaultSuffix : QString());
        dialog.setWindowTitle(request.title);
        dialog.setNameFilters(request.filters);
        if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
            dialog.selectNameFilter(request.filters.at(request.selectedFilter));
        if (!request.startFolder.isEmpty())
            dialog.setDirectory(request.startFolder);
        const int outcome = dialog.exec();
        // The dialog is only hidden, not destroyed: a name completion list
        // open when the user pressed Return would stay on the screen.
        for (QCompleter *completer : dialog.findChildren<QCompleter *>()) {
            if (completer->popup())
                completer->popup()->hide();
        }
        if (outcome != QDialog::Accepted || dialog.selectedFiles().isEmpty())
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
