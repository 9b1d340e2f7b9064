#pragma once

#include "frmMain.h"

#include <QString>

#include <memory>

namespace quillmoor {

// The windows of a start. The first offers back the changes a crash left
// unsaved; the file named on the command line opens in it, or beside it in
// a second window when it holds restored changes, which opening the file
// there would ask to throw away.
class StartWindows
{
public:
    // `appDir` as for frmMain.
    explicit StartWindows(const QString &appDir = {});

    frmMain &first() { return m_first; }
    // Null unless the file named at start needed a window of its own.
    frmMain *second() const { return m_second.get(); }

    // Offers the changes left unsaved, then opens `file` (empty: none).
    void start(const QString &file);

private:
    frmMain m_first;
    std::unique_ptr<frmMain> m_second;
};

} // namespace quillmoor
