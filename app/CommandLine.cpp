#include "CommandLine.h"

#include <QCommandLineParser>

namespace quillmoor {

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the commentary relink table of a compressed relink file."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The relink file to open at start."),
                                 QStringLiteral("[file]"));
    // process() prints help, version or the usage error, and exits.
    parser.process(arguments);
    if (parser.positionalArguments().size() > 1)
        parser.showHelp(2);
    CommandLine line;
    if (!parser.positionalArguments().isEmpty())
        line.file = parser.positionalArguments().constFirst();
    return line;
}

} // namespace quillmoor
