#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>

namespace quillmoor {

class CommentaryFolder;

// Menu > "Commentary folder…": asks for the folder of the open file's
// commentary sounds and remembers it for that file. Enabled while a relink
// file is open, since the folder belongs to the file.
class CommentaryFolderAction final : public QAction
{
    Q_OBJECT

public:
    // `folder` must outlive this; `window` owns the dialog while it shows.
    CommentaryFolderAction(CommentaryFolder &folder, QWidget *window);

    // The action's handler: true when a folder was chosen.
    bool choose();

private:
    void relinkFileChanged();

    CommentaryFolder &m_folder;
    QPointer<QWidget> m_window;
};

} // namespace quillmoor
