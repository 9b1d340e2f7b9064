#pragma once

#include "RelinkFormat.h"
#include "RelinkMerge.h"

#include <QString>

#include <vector>

namespace quillmoor {

// A mod as the merge takes it: a relink table in any form the program
// opens, or a CSV patch, which stands for the table it makes of the base.
struct MergeMod
{
    QString path;
    QString name; // the file's name, as the merge window shows it
    std::vector<RelinkRecord> records;
};

// The base and the mods of a merge in the editor. Each mod is read and
// checked as it is added, so that one the merge cannot take is refused
// with its reason and the others stay as they were.
class MergeSet
{
public:
    // `basePath`: the file the base was read from (empty: none), which no
    // mod may be; `appDir`: the program's folder, whose tool expands a
    // compressed mod.
    MergeSet(std::vector<RelinkRecord> base, QString basePath, QString appDir);

    const std::vector<RelinkRecord> &base() const { return m_base; }
    const std::vector<MergeMod> &mods() const { return m_mods; }

    // Reads and adds the mod at `path`. Returns what to tell the user when
    // it is refused (naming the file and why), else empty.
    QString add(const QString &path);

    MergeResult merge() const;

    // Whether `a` and `b` name one file, by any spelling or link.
    static bool sameFile(const QString &a, const QString &b);

private:
    QString whyNot(const QString &path) const;
    QString read(const QString &path, std::vector<RelinkRecord> &records) const;

    std::vector<RelinkRecord> m_base;
    QString m_basePath;
    QString m_appDir;
    std::vector<MergeMod> m_mods;
};

} // namespace quillmoor
