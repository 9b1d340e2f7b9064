#pragma once

#include <memory>

class QSettings;

namespace quillmoor {

// The program's usual settings store (on Linux ~/.config/Quillmoor/
// Quillmoor.conf, on Windows the registry), shared by everything the program
// keeps between runs.
std::unique_ptr<QSettings> programSettings();

} // namespace quillmoor
