#include "CompressionTool.h"

#include "DocumentTexts.h"
#include "ToolReasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillmoor {

namespace {

QString withPath(std::string_view text, const QString &path)
{
    return toQString(text) + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

// The file holds exactly `expected`; false when it cannot be read.
bool holds(const QString &path, const QByteArray &expected)
{
    QFile file(path);
    // Sizes are compared first, so a file of the wrong length is refused without being read into
    // memory.
    return file.open(QIODevice::ReadOnly) && file.size() == expected.size()
        && file.readAll() == expected;
}

} // namespace

CompressionTool::CompressionTool(const QString &toolPath, std::chrono::milliseconds timeLimit)
    : m_toolPath(toolPath), m_timeLimit(timeLimit)
{
}

CompressionTool::Result CompressionTool::expand(const QString &input) const
{
    return run(input, true);
}

CompressionTool::Result CompressionTool::compress(const QString &input) const
{
    return run(input, false);
}

CompressionTool::Result CompressionTool::compressAndCheck(const QString &input,
                                                          const QByteArray &expected) const
{
    const Result compressed = compress(input);
    if (!compressed.ok)
        return compressed;
    // The trial expansion adds its suffix to the compressed file's name, so its output carries
    // both suffixes and does not land on `input`.
    const Result expanded = expand(compressed.outputPath);
    const bool same = expanded.ok && holds(expanded.outputPath, expected);
    // The trial copy is removed whether or not it matched. The compressed file stays even when the
    // check fails, and the message names it.
    if (expanded.ok)
        QFile::remove(expanded.outputPath);
    if (same)
        return compressed;
    Result failed;
    failed.message = withPath(DocumentTexts::CompressedCheckFailed, compressed.outputPath);
    // Why it could not be expanded: a damaged output, or no room to write.
    if (!expanded.ok)
        failed.message += QLatin1Char('\n') + expanded.message;
    return failed;
}

CompressionTool::Result CompressionTool::run(const QString &input, bool expanding) const
{
    Result result;
    const QString output = input + (expanding ? ExpandedSuffix : CompressedSuffix);

    if (QFileInfo::exists(output) && !QFile::remove(output)) {
        result.message = withPath(DocumentTexts::StaleOutputStays, output);
        return result;
    }
    const QFileInfo tool(m_toolPath);
    if (!tool.exists()) {
        result.message = withPath(DocumentTexts::ToolMissing, m_toolPath);
        return result;
    }
    if (!tool.isFile() || !tool.isExecutable()) {
        result.message = withPath(DocumentTexts::ToolNotExecutable, m_toolPath);
        return result;
    }

    // An argument list, never a shell: the paths reach the tool unchanged.
    QStringList arguments{input};
    if (expanding)
        arguments.append(ExpandOption);
    ProcessRunner process;
    process.setTimeLimit(m_timeLimit);
    const ProcessOutcome outcome =
        process.run(m_toolPath, arguments, ProcessRunner::HiddenWindowStyle);

    if (!outcome.succeeded()) {
        result.message = toQString(expanding ? DocumentTexts::ExpandFailed : DocumentTexts::CompressFailed);
        if (outcome.timedOut)
            result.message += QLatin1Char('\n') + toQString(DocumentTexts::ToolTimedOut);
        else if (outcome.started && !outcome.exitedNormally)
            result.message += QLatin1Char('\n') + toQString(DocumentTexts::ToolCrashed);
        if (!outcome.timedOut && !outcome.errorText.isEmpty())
            result.message += QLatin1Char('\n') + toolReasonText(outcome.errorText);
        else if (outcome.exitedNormally)
            result.message += QCoreApplication::translate("Quillmoor", "\nExit code %1.").arg(outcome.exitCode);
        // The folder the tool wrote into, so that a full disk is found.
        result.message += QLatin1Char('\n') + withPath(DocumentTexts::FolderLine,
                                                       QFileInfo(output).absolutePath());
        return result;
    }
    if (!QFileInfo(output).isFile()) {
        result.message = withPath(DocumentTexts::ToolWroteNothing, output);
        return result;
    }
    result.ok = true;
    result.outputPath = output;
    return result;
}

} // namespace quillmoor
