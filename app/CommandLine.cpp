#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace quillmoor {

namespace {

// The options the application object takes for itself: passed over here,
// with their values, and left for it.
struct ToolkitOption
{
    // Spelled without dashes, because the lookup strips them from the argument first.
    std::string_view name;
    bool takesValue;
};

constexpr std::array<ToolkitOption, 18> ToolkitOptions{{
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},     {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"session", true},          {"display", true},
    {"geometry", true},   {"style", true},              {"stylesheet", true},
    {"reverse", false},   {"widgetcount", false},       {"nograb", false},
    {"dograb", false},    {"sync", false},              {"qmljsdebugger", false},
}};

// `arguments` without the toolkit's options; nothing after "--" counts as one.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // The marker is kept along with what follows, so that the parser too reads the rest as
        // file names.
        if (argument == QLatin1String("--")) {
            kept.append(arguments.mid(i));
            break;
        }
        // Both spellings come down to the bare name: "-style" and "--style=fusion" each give
        // "style".
        QString name = argument;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        name = name.section(QLatin1Char('='), 0, 0);
        const auto option = std::find_if(ToolkitOptions.begin(), ToolkitOptions.end(), [&](const ToolkitOption &entry) {
            return name == QLatin1String(entry.name.data(), qsizetype(entry.name.size()));
        });
        // The first entry is the program and stays whatever its name. A word without a dash stays
        // too, so a file called "style" is not taken for the option.
        if (i == 0 || !argument.startsWith(QLatin1Char('-')) || option == ToolkitOptions.end()) {
            kept.append(argument);
            continue;
        }
        // "-style fusion" drops two entries, "--style=fusion" only one. If the value is missing at
        // the end of the list, i just passes the size and the loop stops.
        if (option->takesValue && !argument.contains(QLatin1Char('=')))
            ++i;
    }
    return kept;
}

CommandLine ending(int code, const QString &text, bool toStandardError)
{
    CommandLine line;
    line.exitCode = code;
    line.output = text;
    line.toStandardError = toStandardError;
    return line;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    // In the language in use, where an application object has installed
    // it; Qt's own words ("Usage:", "Options:") in Qt's translation.
    const auto text = [](const char *source) { return QCoreApplication::translate("Quillmoor", source); };
    QCommandLineParser parser;
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("Quillmoor", "Edits the commentary relink table of a compressed relink file.")));
    // Qt's own help and version options say what they do in English only.
    QStringList helpNames{QStringLiteral("h"), QStringLiteral("help")};
#ifdef Q_OS_WIN
    helpNames.prepend(QStringLiteral("?"));
#endif
    const QCommandLineOption help(helpNames, text(QT_TRANSLATE_NOOP("Quillmoor", "Shows this help.")));
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     text(QT_TRANSLATE_NOOP("Quillmoor", "Shows the program's version.")));
    parser.addOptions({help, helpAll, version});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 text(QT_TRANSLATE_NOOP("Quillmoor", "The relink file to open at start.")),
                                 text(QT_TRANSLATE_NOOP("Quillmoor", "[file]")));
    const QString program = arguments.isEmpty() ? QStringLiteral("quillmoor")
                                                : QFileInfo(arguments.constFirst()).fileName();
    // The parser names the program as the application object was started,
    // if there is one: the usage line names it after the command.
    QString usage = parser.helpText();
    const QString named = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                       : QStringLiteral("<executable_name>");
    const qsizetype nameStart = named.isEmpty() ? -1 : usage.indexOf(named);
    if (nameStart >= 0 && nameStart < usage.indexOf(QLatin1Char('\n')))
        usage.replace(nameStart, named.size(), program);
    if (!parser.parse(withoutToolkitOptions(arguments)))
        return ending(2, parser.errorText() + QLatin1Char('\n') + usage, true);
    if (parser.isSet(help) || parser.isSet(helpAll))
        return ending(0, usage, false);
    if (parser.isSet(version)) {
        return ending(0, QCoreApplication::applicationName() + QLatin1Char(' ')
                             + QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                      false);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return ending(2, usage, true);
    CommandLine line;
    // Now, before the window makes the program's folder the current one.
    if (!files.isEmpty())
        line.file = QFileInfo(files.constFirst()).absoluteFilePath();
    return line;
}

void CommandLine::print() const
{
    std::FILE *stream = toStandardError ? stderr : stdout;
#ifdef Q_OS_WIN
    // A console shows UTF-16 as it is; a pipe or a file gets UTF-8, so
    // that a name in the text is never turned into the ANSI code page's.
    HANDLE handle = GetStdHandle(toStandardError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = output.toStdWString();
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr);
        return;
    }
    const QByteArray text = output.toUtf8();
#else
    const QByteArray text = output.toLocal8Bit();
#endif
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stream);
    std::fflush(stream);
}

} // namespace quillmoor
