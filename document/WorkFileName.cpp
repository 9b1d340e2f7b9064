#include "WorkFileName.h"

namespace quillmoor {

namespace {

// How much of the file system's limit `text` takes.
int nameUnits(const QString &text)
{
#ifdef Q_OS_WIN
    return int(text.size());
#else
    return int(text.toUtf8().size());
#endif
}

} // namespace

QString workCopyName(const QString &name)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity Case = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity Case = Qt::CaseSensitive;
#endif
    if (name.compare(QLatin1String(WorkAreaLockName), Case) == 0)
        return QLatin1Char('_') + name;
    if (nameUnits(name) <= MaxWorkCopyNameUnits)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A short extension is kept; a long "extension" is part of the stem.
    const QString extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    QString stem = name.left(name.size() - extension.size());
    while (!stem.isEmpty() && nameUnits(stem + extension) > MaxWorkCopyNameUnits) {
        stem.chop(1);
        // Never leave half of a surrogate pair.
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem + extension;
}

} // namespace quillmoor
