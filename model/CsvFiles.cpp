#include "CsvFiles.h"

#include "RelinkCsv.h"
#include "TableTexts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace quillmoor {

namespace {

constexpr qint64 MaxCsvSize = 64 * 1024 * 1024;

QString lines(const QString &first, const QString &path, const QString &reason)
{
    return first + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

} // namespace

std::optional<QString> writeCsvFile(const QString &path, std::span<const RelinkRecord> records)
{
    const std::string csv = writeRelinkCsv(records);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size()) || !file.commit())
        return lines(toQString(TableTexts::CsvNotWritten), path, file.errorString());
    return std::nullopt;
}

CsvImport readCsvImport(const QString &path, std::span<const RelinkRecord> records)
{
    CsvImport result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = lines(toQString(TableTexts::CsvNotRead), path, file.errorString());
        return result;
    }
    if (file.size() > MaxCsvSize) {
        result.error = lines(toQString(TableTexts::CsvNotRead), path, toQString(TableTexts::CsvTooLarge));
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = lines(toQString(TableTexts::CsvNotRead), path, file.errorString());
        return result;
    }
    PatchText text = readRelinkPatch(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (text.error) {
        // As compilers name a place: file, line, reason.
        result.error = QStringLiteral("%1:%2: %3\n%4")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(text.error->line)
                           .arg(QString::fromStdString(text.error->reason), toQString(TableTexts::NothingImported));
        return result;
    }
    result.plan = planPatch(records, text.patch);
    return result;
}

} // namespace quillmoor
