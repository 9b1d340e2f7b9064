#pragma once

#include "Seam.h"

class QUrl;

namespace quillmoor {

// Hands a web or mail address to the desktop's default program.
class ShellOpen
{
public:
    virtual ~ShellOpen() = default;
    // Returns false when no program took the address; never waits for it.
    virtual bool open(const QUrl &url) = 0;
};

using ShellOpenSeam = Seam<ShellOpen>;

bool openUrl(const QUrl &url);

} // namespace quillmoor
