#pragma once

#include "AdxDecoder.h"
#include "CommentaryProblem.h"
#include "SoundLimits.h"

#include <QString>

namespace quillmoor::sound {

struct PreparedCommentary
{
    CommentaryProblem problem = CommentaryProblem::None;
    QString message; // for the user, unless problem is None
    QString file;    // the file found, once there is one
    DecodedSound sound;
};

// Finds the file `number` names in `folder`, reads it and decodes it to
// `format`, within `limits`. Slow on a large folder or file: the pipeline
// runs it off the window's thread.
PreparedCommentary prepareCommentary(const QString &folder, int number, const PcmFormat &format,
                                     const SoundLimits &limits);

} // namespace quillmoor::sound
