#include "ProgramSettings.h"

#include "NativePath.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>
#include <optional>

namespace quillmoor {

namespace {

QString orProgramName(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("Quillmoor") : name;
}

// The settings files the store reads, as QSettings names them: the
// program's, and the organisation's it falls back on. The registry on
// Windows has none.
QStringList settingsFiles(const QString &organization, const QString &application)
{
#ifdef Q_OS_WIN
    Q_UNUSED(organization);
    Q_UNUSED(application);
    return {};
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {folder + QLatin1Char('/') + organization + QLatin1Char('/') + application + QStringLiteral(".conf"),
            folder + QLatin1Char('/') + organization + QStringLiteral(".conf")};
#endif
}

struct Refused
{
    std::once_flag told;
    // The file that was not read; empty while none was refused.
    QString file;
    // What the path is when it is no file; empty when the file is too large.
    std::error_code notAFile;
    // Where this run keeps its settings instead: gone when the run ends.
    std::unique_ptr<QTemporaryDir> scratch;
};

Refused &refused()
{
    static Refused state;
    return state;
}

// Why `file` must not be read, by the rules of every reader of the user's
// files: what it is when it is no file, an empty code when it is too large;
// nullopt when it may be read or is not there at all. Only looked at, never
// opened: opening a pipe with no writer would hold the start.
std::optional<std::error_code> refusal(const QString &file)
{
    const std::error_code kind = notAFileReason(toNativePath(file));
    if (kind && kind.category() == notAFileCategory())
        return kind;
    if (QFileInfo(file).size() > MaxSettingsFileSize)
        return std::error_code();
    return std::nullopt;
}

} // namespace

std::unique_ptr<QSettings> programSettings()
{
    const QString organization = orProgramName(QCoreApplication::organizationName());
    const QString application = orProgramName(QCoreApplication::applicationName());
    for (const QString &file : settingsFiles(organization, application)) {
        const std::optional<std::error_code> why = refusal(file);
        if (!why)
            continue;
        // Reading it would hold the window for seconds or for ever, and
        // writing over it would lose whatever it holds: this run keeps its
        // settings apart.
        Refused &state = refused();
        std::call_once(state.told, [&] {
            state.file = QDir::toNativeSeparators(file);
            state.notAFile = *why;
            qWarning("%s", qUtf8Printable(settingsNotice()));
            state.scratch = std::make_unique<QTemporaryDir>();
        });
        return std::make_unique<QSettings>(state.scratch->filePath(QStringLiteral("settings.conf")),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::UserScope, organization, application);
}

QString settingsNotice()
{
    // Said in the language in use when it is shown, which the settings
    // themselves choose.
    const Refused &state = refused();
    if (state.file.isEmpty())
        return {};
    if (state.notAFile) {
        const std::string reason = reasonSentence(state.notAFile);
        return QCoreApplication::translate("Quillmoor",
                                           "The settings file %1 was not read: %2 Quillmoor starts with its defaults "
                                           "and keeps no settings of this run.")
            .arg(state.file, QCoreApplication::translate("Quillmoor", reason.c_str()));
    }
    return QCoreApplication::translate("Quillmoor",
                                       "The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor "
                                       "starts with its defaults and keeps no settings of this run.")
        .arg(state.file);
}

} // namespace quillmoor
