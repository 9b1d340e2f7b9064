#pragma once

#include <QString>

namespace quillmoor {

// The program's own folder and the places the program works in.
//
// Where the program's folder can be written (a build, or a copy unpacked
// anywhere) everything lives beside the program. Where it cannot (an install
// from a package), the work folder is the user's own, in the user's cache,
// and a team list of the user's own in the user's settings folder is read
// in place of the installed one when there is one.
class ProgramFolder
{
public:
    // `folder`: the program's folder; empty means the folder that holds the
    // running executable.
    explicit ProgramFolder(const QString &folder = {});

    // The folder, with one trailing separator ("/", which Qt accepts on
    // every system); a root keeps its single separator.
    const QString &AppDir() const { return m_appDir; }

    // False where the program's folder is there and cannot be written.
    bool isPortable() const { return m_portable; }

    // AppDir + "zlib/temp/" where portable; else "work/" in the user's cache
    // folder, made when missing. Ends in "/".
    QString workFolder() const;
    // AppDir + "zlib/zlibtool" (".exe" on Windows).
    QString tool() const;
    // The team list: AppDir + "cfg/Teams.cfg", or where not portable the
    // user's own "Teams.cfg" in the settings folder when that exists.
    QString teamList() const;
    // The user's own team list where not portable; empty where portable.
    QString userTeamList() const;

    // `path` with exactly one separator at its end.
    static QString withTrailingSeparator(const QString &path);

private:
    QString m_appDir;
    bool m_portable = true;
    QString m_userWorkFolder;
};

} // namespace quillmoor
