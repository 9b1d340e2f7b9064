#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace quillmoor {

namespace {

QString orProgramName(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("Quillmoor") : name;
}

} // namespace

std::unique_ptr<QSettings> programSettings()
{
    return std::make_unique<QSettings>(QSettings::UserScope,
                                       orProgramName(QCoreApplication::organizationName()),
                                       orProgramName(QCoreApplication::applicationName()));
}

} // namespace quillmoor
