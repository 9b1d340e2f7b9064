#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace quillmoor {

// The one way between Qt's text for a path and the file system's own: the
// system's encoding (wide on Windows), so that any name a folder holds
// survives the way there and back.
inline std::filesystem::path toNativePath(const QString &text)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

inline QString fromNativePath(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(path.native().c_str());
#endif
}

} // namespace quillmoor
