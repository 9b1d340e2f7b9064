#include "CheckedTranslator.h"

#include "NativePath.h"
#include "UserFile.h"

#include <QCryptographicHash>
#include <QDir>

namespace quillmoor {

namespace {

// Far above any translation: a file this large is no translation of ours.
constexpr std::size_t MaxTranslationSize = 16 * 1024 * 1024;
constexpr std::size_t MaxDigestFileSize = 1024;
constexpr qsizetype DigestLength = 64;

QByteArray readBounded(const QString &path, std::size_t maxBytes)
{
    const UserFileRead file = readUserFile(toNativePath(path), maxBytes);
    if (!file.ok())
        return {};
    return QByteArray(reinterpret_cast<const char *>(file.bytes.data()), qsizetype(file.bytes.size()));
}

} // namespace

bool CheckedTranslator::loadChecked(const QString &name, const QString &folder)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".qm"));
    // The digest first, as sha256sum writes it: the hex digits, then the name.
    const QByteArray wanted = readBounded(path + QStringLiteral(".sha256"), MaxDigestFileSize).left(DigestLength).toLower();
    if (wanted.size() != DigestLength)
        return false;
    QByteArray bytes = readBounded(path, MaxTranslationSize);
    if (bytes.isEmpty() || QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != wanted)
        return false;
    m_bytes = std::move(bytes);
    if (load(reinterpret_cast<const uchar *>(m_bytes.constData()), int(m_bytes.size())))
        return true;
    m_bytes.clear();
    return false;
}

} // namespace quillmoor
