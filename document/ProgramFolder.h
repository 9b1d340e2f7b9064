#pragma once

#include <QString>

namespace quillmoor {

// The program's own folder and the fixed places in it.
class ProgramFolder
{
public:
    // `folder`: the program's folder; empty means the folder that holds the
    // running executable.
    explicit ProgramFolder(const QString &folder = {});

    // The folder, with one trailing separator ("/", which Qt accepts on
    // every system); a root keeps its single separator.
    const QString &AppDir() const { return m_appDir; }

    // AppDir + "zlib/temp/".
    QString workFolder() const;
    // AppDir + "zlib/zlibtool" (".exe" on Windows).
    QString tool() const;

    // `path` with exactly one separator at its end.
    static QString withTrailingSeparator(const QString &path);

private:
    QString m_appDir;
};

} // namespace quillmoor
