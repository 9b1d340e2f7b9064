#pragma once
// Files for the tests of the Qt layers: whole-file reads and writes, relink
// tables built with the core's coders, and the real compression tool run
// directly (its path is QUILLMOOR_ZLIBTOOL).
#include "RelinkFormat.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

namespace quillmoor::test {

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// An expanded relink file holding `records`, built with the core's coders.
inline QByteArray relinkTable(const std::vector<RelinkRecord> &records)
{
    QByteArray bytes(qsizetype(relink::fileSizeFor(records.size())), '\0');
    relink::encodeTable(records, reinterpret_cast<std::uint8_t *>(bytes.data()));
    return bytes;
}

// A record whose fields all differ, so that a field written to or restored
// from the wrong place shows.
inline RelinkRecord record(std::int16_t id, std::int16_t pole, std::int16_t first,
                           std::int16_t two, std::int16_t three)
{
    RelinkRecord r;
    r.ID = id;
    r.Pole = pole;
    r.FirstValue = first;
    r.Pole2 = std::int16_t(-id);
    r.TwoValue = two;
    r.Pole3 = std::int16_t(id + 7);
    r.ThreeValue = three;
    r.Pole4 = std::int16_t(-32768 + id);
    r.Pole5 = 0x01020304 + id;
    r.Pole6 = -1 - id;
    r.Pole7 = 0x7FFFFFFF - id;
    r.Pole8 = -0x7FFFFFFF - 1 + id;
    r.Pole9 = id * 9;
    r.Pole10 = id * -13;
    r.Pole11 = 0x00FF00FF;
    r.Pole12 = id;
    return r;
}

// A record of which only the ID and the sound values are set, the third
// following the first as an edit in the window leaves it.
inline RelinkRecord record(std::int16_t id, std::int16_t first, std::int16_t second)
{
    RelinkRecord r;
    r.ID = id;
    r.FirstValue = first;
    r.TwoValue = second;
    r.ThreeValue = first;
    return r;
}

#ifdef QUILLMOOR_ZLIBTOOL
// The real tool, run directly: true when it ended well.
inline bool runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(QUILLMOOR_ZLIBTOOL), arguments);
    return tool.waitForFinished(30'000) && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}
#endif

} // namespace quillmoor::test
