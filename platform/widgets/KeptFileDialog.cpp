#include "KeptFileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QPointer>

namespace quillmoor {

namespace {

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

} // namespace

std::optional<QString> KeptFileDialog::run(QFileDialog &dialog, QWidget *owner)
{
    const Lent lent(dialog, owner);
    const int outcome = dialog.exec();
    // The dialog is only hidden, not destroyed: a name completion list open
    // when the user pressed Return would stay on the screen.
    for (QCompleter *completer : dialog.findChildren<QCompleter *>()) {
        if (completer->popup())
            completer->popup()->hide();
    }
    if (outcome != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace quillmoor
