#include "AccessKey.h"

namespace quillmoor {

namespace {

const QChar Prefix = QLatin1Char('&');

} // namespace

QString AccessKeyOf(const QString &caption)
{
    if (caption.size() < 2)
        return {};
    const qsizetype first = caption.indexOf(Prefix);
    if (first < 0 || first == caption.size() - 1)
        return {};
    if (caption[first + 1] != Prefix)
        return caption.mid(first + 1, 1).toLower();
    // Only one more prefix is looked at after a literal ampersand.
    const qsizetype next = caption.indexOf(Prefix, first + 2);
    if (next < 0)
        return {};
    const QString key = caption.mid(next + 1, 1);
    return key == Prefix ? QString() : key.toLower();
}

} // namespace quillmoor
