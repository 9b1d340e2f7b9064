/*
 * Keeps the open relink file and its folder in step: setRelinkFile looks the folder up in the
 * settings, choose stores a new one there, and both pass it to setPath, which announces it if it
 * differs.
 */
#include "CommentaryFolder.h"

#include "CommentaryFolderSettings.h"

#include <QDir>

namespace quillmoor {

CommentaryFolder::CommentaryFolder(CommentaryFolderSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{}

void CommentaryFolder::setRelinkFile(const QString &relinkFile)
{
    if (relinkFile != m_relinkFile) {
        m_relinkFile = relinkFile;
        emit relinkFileChanged(m_relinkFile);
    }
    setPath(m_settings.folderFor(relinkFile));
}

bool CommentaryFolder::choose(const QString &folder)
{
    if (m_relinkFile.isEmpty())
        return false;
    // QDir takes an empty path as the working directory, so an empty choice is kept empty; storing
    // it then forgets the pair.
    const QString absolute = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
    m_settings.setFolderFor(m_relinkFile, absolute);
    setPath(absolute);
    return true;
}

void CommentaryFolder::setPath(const QString &folder)
{
    if (folder == m_path)
        return;
    m_path = folder;
    emit changed(m_path);
}

} // namespace quillmoor
