#pragma once

#include <filesystem>
#include <string>

namespace quillmoor::cli {

// The prefix of this process's temporary files beside the tables it
// replaces: ".quillmoor-cli-PID-", so that a later run can tell one whose
// process is gone.
const std::string &temporaryFilePrefix();

// Removes from `folder` the temporary files a run that was killed left
// there (named as above, whose process no longer runs). Whatever cannot be
// removed stays; nothing else is touched.
void removeLeftoverTemporaryFiles(const std::filesystem::path &folder);

} // namespace quillmoor::cli
