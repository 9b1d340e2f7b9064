#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>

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

struct Oversized
{
    std::once_flag told;
    // The file that was too large; empty while none was.
    QString file;
    // Where this run keeps its settings instead: gone when the run ends.
    std::unique_ptr<QTemporaryDir> scratch;
};

Oversized &oversized()
{
    static Oversized state;
    return state;
}

} // namespace

std::unique_ptr<QSettings> programSettings()
{
    const QString organization = orProgramName(QCoreApplication::organizationName());
    const QString application = orProgramName(QCoreApplication::applicationName());
    for (const QString &file : settingsFiles(organization, application)) {
        if (QFileInfo(file).size() <= MaxSettingsFileSize)
            continue;
        // Reading it would hold the window for seconds, and writing over it
        // would lose whatever it holds: this run keeps its settings apart.
        Oversized &state = oversized();
        std::call_once(state.told, [&] {
            state.file = QDir::toNativeSeparators(file);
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
    const QString &file = oversized().file;
    return file.isEmpty() ? QString()
                          : QCoreApplication::translate("Quillmoor",
                                                        "The settings file %1 is larger than 1 MiB, so it was not read: "
                                                        "Quillmoor starts with its defaults and keeps no settings of "
                                                        "this run.")
                                .arg(file);
}

} // namespace quillmoor
