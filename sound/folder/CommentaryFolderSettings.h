#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace quillmoor {

// Which commentary folder goes with which relink file, kept between runs in
// the program's settings, in a group of its own keyed by the relink file's
// absolute path. A modder usually has one table per language and one folder
// of that language's sounds beside it, so the pairing is per file.
class CommentaryFolderSettings
{
public:
    // The user's settings of the program: the organisation and program names
    // of the application object, "Quillmoor" for whichever is unset.
    CommentaryFolderSettings();
    // Kept in `store`, which must outlive this object.
    explicit CommentaryFolderSettings(QSettings &store);
    ~CommentaryFolderSettings();
    CommentaryFolderSettings(const CommentaryFolderSettings &) = delete;
    CommentaryFolderSettings &operator=(const CommentaryFolderSettings &) = delete;

    // The folder remembered for `relinkFile`; empty when there is none.
    QString folderFor(const QString &relinkFile) const;
    // Remembers `folder` for `relinkFile`; an empty folder forgets it.
    void setFolderFor(const QString &relinkFile, const QString &folder);

    // The group the pairs are kept in.
    static QString group();
    // The key `relinkFile` is kept under: its absolute, cleaned path (in one
    // letter case on Windows, whose file names ignore it), percent-encoded,
    // since the settings treat slashes as groups.
    static QString keyFor(const QString &relinkFile);

private:
    std::unique_ptr<QSettings> m_own;
    QSettings *m_store = nullptr;
};

} // namespace quillmoor
