/*
 * Asks the user for a folder through the current chooser and hands the answer to the
 * CommentaryFolder, which keeps it. The entry follows that object's relink file: relinkFileChanged
 * enables or disables it, and choose tests the same condition before it opens a dialog.
 */
#include "CommentaryFolderAction.h"

#include "CommentaryFolder.h"
#include "FolderChooser.h"
#include "Retranslation.h"
#include "SoundTexts.h"

#include <QFileInfo>

namespace quillmoor {

CommentaryFolderAction::CommentaryFolderAction(CommentaryFolder &folder, QWidget *window)
    : QAction(window)
    , m_folder(folder)
    , m_window(window)
{
    setObjectName(QStringLiteral("MnuCommentaryFolder"));
    Retranslation::keep(window, [this] { setText(SoundTexts::folderEntry()); }, this);
    connect(this, &QAction::triggered, this, &CommentaryFolderAction::choose);
    connect(&m_folder, &CommentaryFolder::relinkFileChanged, this, &CommentaryFolderAction::relinkFileChanged);
    // The signal tells only of later changes, so the present state is read once here.
    relinkFileChanged();
}

bool CommentaryFolderAction::choose()
{
    if (m_folder.relinkFile().isEmpty())
        return false;
    // The folder chosen before, else the one the relink file is in, where
    // modders tend to extract the sounds too.
    const QString start = m_folder.isChosen() ? m_folder.path() : QFileInfo(m_folder.relinkFile()).absolutePath();
    const std::optional<QString> chosen
        = FolderChooserSeam::current().chooseFolder(m_window, SoundTexts::folderDialogTitle(), start);
    // A dialog given up leaves the earlier choice as it was.
    if (!chosen || chosen->isEmpty())
        return false;
    return m_folder.choose(*chosen);
}

void CommentaryFolderAction::relinkFileChanged()
{
    setEnabled(!m_folder.relinkFile().isEmpty());
}

} // namespace quillmoor
