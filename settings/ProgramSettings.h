#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QSettings;

namespace quillmoor {

// A settings file larger than this is not read.
inline constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// The program's usual settings store (on Linux ~/.config/Quillmoor/
// Quillmoor.conf, on Windows the registry), shared by everything the program
// keeps between runs. When a settings file is larger than
// MaxSettingsFileSize, or no file at all (a named pipe, a device, a folder),
// it is neither read nor written: the store is an empty one of this run's
// own, and settingsNotice() says so.
std::unique_ptr<QSettings> programSettings();

// Where the settings file is and why it was not read, once a store refused
// it (also written once to the program's warnings); empty otherwise.
// For the window to show once.
QString settingsNotice();

} // namespace quillmoor
