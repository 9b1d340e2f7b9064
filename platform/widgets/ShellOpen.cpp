/*
 * Sends each address to the seam's current opener; the real one passes it to QDesktopServices.
 */
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillmoor {

namespace {

class DesktopShellOpen final : public ShellOpen
{
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

template <>
ShellOpen &Seam<ShellOpen>::real()
{
    // Static, so the reference returned stays valid after the call.
    static DesktopShellOpen shell;
    return shell;
}

bool openUrl(const QUrl &url)
{
    return ShellOpenSeam::current().open(url);
}

} // namespace quillmoor
