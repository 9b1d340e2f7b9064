#pragma once

#include <QObject>
#include <QString>

namespace quillmoor {

class CommentaryFolderSettings;

// The commentary folder of the relink file that is open: the one the user
// chose for it, remembered between runs. Everything that plays or lists
// sounds asks this; with no folder chosen none of it is offered.
class CommentaryFolder final : public QObject
{
    Q_OBJECT

public:
    // `settings` must outlive this object.
    explicit CommentaryFolder(CommentaryFolderSettings &settings, QObject *parent = nullptr);

    // The relink file now open, empty when none; takes up its folder.
    void setRelinkFile(const QString &relinkFile);
    const QString &relinkFile() const { return m_relinkFile; }

    // The user's choice for the open file, remembered for it. False, and
    // nothing kept, when no file is open.
    bool choose(const QString &folder);

    // Empty when none is chosen. A remembered folder that has since gone
    // stays chosen: playing from it then says it is gone.
    const QString &path() const { return m_path; }
    bool isChosen() const { return !m_path.isEmpty(); }

signals:
    void relinkFileChanged(const QString &relinkFile);
    void changed(const QString &folder);

private:
    void setPath(const QString &folder);

    CommentaryFolderSettings &m_settings;
    QString m_relinkFile;
    QString m_path;
};

} // namespace quillmoor
