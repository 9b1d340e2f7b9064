/*
 * Runs an external tool on a file and reports either the path of the output or a message for the
 * user. expand and compress differ only in the flag they give run, which picks the output's
 * suffix, the tool's option and the failure text. run returns at the first problem and sets ok
 * only after the output has been found.
 */
#include "CompressionTool.h"

#include "MainTexts.h"
#include "Scn_Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillmoor {

namespace {

QString withPath(std::string_view text, const QString &path)
{
    return toQString(text) + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

} // namespace

CompressionTool::CompressionTool(const QString &toolPath) : m_toolPath(toolPath) {}

CompressionTool::Result CompressionTool::expand(const QString &input) const
{
    return run(input, true);
}

CompressionTool::Result CompressionTool::compress(const QString &input) const
{
    return run(input, false);
}

CompressionTool::Result CompressionTool::run(const QString &input, bool expanding) const
{
    Result result;
    // The suffix is added to the whole input name. The tool is not told this name, so it must
    // match the one the tool writes by itself.
    const QString output = input + (expanding ? ExpandedSuffix : CompressedSuffix);

    // A leftover from an earlier run has to go first, or the check for the output below would pass
    // although the tool wrote nothing.
    if (QFileInfo::exists(output) && !QFile::remove(output)) {
        result.message = withPath(MainTexts::StaleOutputStays, output);
        return result;
    }
    const QFileInfo tool(m_toolPath);
    if (!tool.isFile() || !tool.isExecutable()) {
        result.message = withPath(MainTexts::ToolMissing, m_toolPath);
        return result;
    }

    // An argument list, never a shell: the paths reach the tool unchanged.
    QStringList arguments{input};
    if (expanding)
        arguments.append(ExpandOption);
    const ProcessOutcome outcome =
        Scn_Process().Run_Process(m_toolPath, arguments, Scn_Process::HiddenWindowStyle);

    if (!outcome.succeeded()) {
        result.message = toQString(expanding ? MainTexts::ExpandFailed : MainTexts::CompressFailed);
        // Only the first cause that applies is added: time-out, then the tool's error text, then
        // the exit code, which counts only after a normal exit.
        if (outcome.timedOut)
            result.message += QLatin1Char('\n') + toQString(MainTexts::ToolTimedOut);
        else if (!outcome.errorText.isEmpty())
            result.message += QLatin1Char('\n') + outcome.errorText;
        else if (outcome.exitedNormally)
            result.message += QStringLiteral("\nExit code %1.").arg(outcome.exitCode);
        return result;
    }
    if (!QFileInfo(output).isFile()) {
        result.message = withPath(MainTexts::ToolWroteNothing, output);
        return result;
    }
    result.ok = true;
    result.outputPath = output;
    return result;
}

} // namespace quillmoor
