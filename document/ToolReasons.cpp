#include "ToolReasons.h"

#include "DocumentTexts.h"
#include "ToolError.h"

#include <QStringList>

#include <array>

namespace quillmoor {

namespace {

using zlibtool::ToolError;

// The tool's every line starts so.
constexpr QLatin1StringView ToolPrefix("zlibtool: ");

struct KindText
{
    ToolError error;
    std::string_view text;
};

// Each kind of failure as the editor says it.
constexpr std::array<KindText, 17> KindTexts{{
    {ToolError::EmptyInput, QT_TRANSLATE_NOOP("Quillmoor", "The input file is empty.")},
    {ToolError::UnrecognisedInput,
     QT_TRANSLATE_NOOP("Quillmoor", "The input is neither a compressed relink table nor a zlib stream.")},
    {ToolError::HeaderTruncated, QT_TRANSLATE_NOOP("Quillmoor", "The input ends inside its 16-byte container header.")},
    {ToolError::ClaimAboveLimit,
     QT_TRANSLATE_NOOP("Quillmoor", "The header claims an expanded size above the 64 MiB limit.")},
    {ToolError::StreamDamaged, QT_TRANSLATE_NOOP("Quillmoor", "The zlib stream is damaged.")},
    {ToolError::StreamEndsEarly, QT_TRANSLATE_NOOP("Quillmoor", "The zlib stream ends early.")},
    {ToolError::StreamLongerThanHeader, QT_TRANSLATE_NOOP("Quillmoor", "The zlib stream is longer than the header says.")},
    {ToolError::ExpandedLengthDiffers, QT_TRANSLATE_NOOP("Quillmoor", "The expanded length differs from the header.")},
    {ToolError::ExpandedAboveLimit, QT_TRANSLATE_NOOP("Quillmoor", "The expanded data exceeds the 64 MiB limit.")},
    {ToolError::InputTooLarge, QT_TRANSLATE_NOOP("Quillmoor", "The input file is too large.")},
    {ToolError::CannotReadInput, QT_TRANSLATE_NOOP("Quillmoor", "The input file cannot be read.")},
    {ToolError::CannotRemoveOldOutput, QT_TRANSLATE_NOOP("Quillmoor", "The old output file cannot be removed.")},
    {ToolError::CannotWriteOutput, QT_TRANSLATE_NOOP("Quillmoor", "The output file cannot be written.")},
    {ToolError::CompressionFailed, QT_TRANSLATE_NOOP("Quillmoor", "The compression failed.")},
    {ToolError::InflaterFailed, QT_TRANSLATE_NOOP("Quillmoor", "The zlib inflater failed.")},
    {ToolError::OutOfMemory, QT_TRANSLATE_NOOP("Quillmoor", "There was not enough memory.")},
    {ToolError::UnexpectedFailure, QT_TRANSLATE_NOOP("Quillmoor", "The tool failed unexpectedly.")},
}};
static_assert(KindTexts.size() + 1 == zlibtool::ToolErrorTexts.size(), "every kind of failure but None has its text");

} // namespace

QString toolFailureText(ToolError error)
{
    for (const KindText &kind : KindTexts) {
        if (kind.error == error)
            return toQString(kind.text);
    }
    const std::string_view tool = zlibtool::toolErrorText(error);
    return QString::fromUtf8(tool.data(), qsizetype(tool.size()));
}

namespace {

// A line of the tool's in the language in use.
QString lineText(const QString &line)
{
    if (!line.startsWith(ToolPrefix))
        return line;
    const QString said = line.mid(ToolPrefix.size());
    for (const KindText &kind : KindTexts) {
        const std::string_view tool = zlibtool::toolErrorText(kind.error);
        const QString text = QString::fromUtf8(tool.data(), qsizetype(tool.size()));
        if (said == text)
            return toolFailureText(kind.error);
        // The system's reason after the kind, as describe() puts it.
        if (said.startsWith(text + QLatin1String(": ")))
            return toolFailureText(kind.error) + QLatin1String(" (") + said.mid(text.size() + 2) + QLatin1Char(')');
    }
    return line;
}

} // namespace

QString toolReasonText(const QString &toolOutput)
{
    QStringList lines = toolOutput.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Windows ends the tool's lines with CR LF.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = lineText(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace quillmoor
