#pragma once

#include "SoundAdding.h"

#include <QString>

namespace quillmoor {

// Why `input` was not added to `folder`, for the user, in the language in
// use; naming the input file, and the folder, the file in the way or the
// system's reason where the outcome has one.
QString addSoundRefusal(sound::AddOutcome outcome, const QString &input, const QString &folder,
                        const std::error_code &error = {}, const std::string &existingName = {});

} // namespace quillmoor
