/*
 * Moves relink records between memory and CSV files. Export builds the whole text first and then
 * writes it; import reads the file, parses it and plans the changes against the given records,
 * stopping at the first stage that fails with a message and no plan.
 */
#include "CsvFiles.h"

#include "NativePath.h"
#include "SystemReason.h"
#include "RelinkCsv.h"
#include "TableTexts.h"
#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace quillmoor {

namespace {

constexpr std::size_t MaxCsvSize = 64 * 1024 * 1024;

QString lines(const QString &first, const QString &path, const QString &reason)
{
    return first + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

} // namespace

std::optional<QString> writeCsvFile(const QString &path, std::span<const RelinkRecord> records)
{
    const std::string csv = writeRelinkCsv(records);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size()) || !file.commit())
        return lines(toQString(TableTexts::CsvNotWritten), path, file.errorString());
    return std::nullopt;
}

CsvImport readCsvImport(const QString &path, std::span<const RelinkRecord> records)
{
    CsvImport result;
    // A pipe, a device or a folder is refused before a byte is read, and the
    // bound counts the bytes read: /dev/zero is no endless CSV.
    UserFileRead file = readUserFile(toNativePath(path), MaxCsvSize);
    if (file.tooLarge) {
        result.error = lines(toQString(TableTexts::CsvNotRead), path, toQString(TableTexts::CsvTooLarge));
        return result;
    }
    if (file.error) {
        // Errors the program defines itself are worded by its own sentences; the others get the
        // system's text.
        const bool ours = file.error.category() == notAFileCategory() || file.error == FileInUse::ByAnotherProgram;
        const QString reason = ours ? reasonText(reasonSentence(file.error)) : systemReasonText(file.error);
        result.error = lines(toQString(TableTexts::CsvNotRead), path, reason);
        return result;
    }
    const std::vector<std::uint8_t> &bytes = file.bytes;
    // The view borrows the buffer in `file`, which has to stay alive and unchanged while it is
    // parsed.
    PatchText text = readRelinkPatch(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
    if (text.error) {
        // As compilers name a place: file, line, reason.
        result.error = QStringLiteral("%1:%2: %3\n%4")
                           .arg(QDir::toNativeSeparators(path), QString::number(text.error->line),
                                csvReasonText(*text.error), toQString(TableTexts::NothingImported));
        return result;
    }
    result.plan = planPatch(records, text.patch);
    return result;
}

} // namespace quillmoor
