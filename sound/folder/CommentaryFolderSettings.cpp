/*
 * Reads and writes one settings entry per relink file, under the key that keyFor makes. Each
 * access opens the group, uses the key and closes the group again, so that other users of the same
 * store find it at the level they left it.
 */
#include "CommentaryFolderSettings.h"

#include "ProgramSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace quillmoor {

// m_own is declared before m_store and so is set first; m_store then points at what it owns.
CommentaryFolderSettings::CommentaryFolderSettings() : m_own(programSettings()), m_store(m_own.get()) {}

CommentaryFolderSettings::CommentaryFolderSettings(QSettings &store) : m_store(&store) {}

CommentaryFolderSettings::~CommentaryFolderSettings() = default;

QString CommentaryFolderSettings::group()
{
    return QStringLiteral("CommentaryFolders");
}

QString CommentaryFolderSettings::keyFor(const QString &relinkFile)
{
    QString path = QFileInfo(relinkFile).absoluteFilePath();
#ifdef Q_OS_WIN
    path = path.toLower();
#endif
    // Percent-encoding leaves plain ASCII, so Latin-1 loses nothing: "/a b" becomes "%2Fa%20b".
    return QString::fromLatin1(path.toUtf8().toPercentEncoding());
}

QString CommentaryFolderSettings::folderFor(const QString &relinkFile) const
{
    if (relinkFile.isEmpty())
        return {};
    m_store->beginGroup(group());
    const QString folder = m_store->value(keyFor(relinkFile)).toString();
    m_store->endGroup();
    return folder;
}

void CommentaryFolderSettings::setFolderFor(const QString &relinkFile, const QString &folder)
{
    if (relinkFile.isEmpty())
        return;
    m_store->beginGroup(group());
    if (folder.isEmpty())
        m_store->remove(keyFor(relinkFile));
    else
        m_store->setValue(keyFor(relinkFile), folder);
    m_store->endGroup();
    // Kept at once, should the program not end normally.
    m_store->sync();
}

} // namespace quillmoor
