/*
 * Picks the window that opens the file named at start.
 */
#include "StartWindows.h"

namespace quillmoor {

StartWindows::StartWindows(const QString &appDir) : m_first(appDir)
{
}

void StartWindows::start(const QString &file)
{
    // Has to come first: the isModified check below tells whether changes were restored.
    m_first.offerRestore();
    if (file.isEmpty())
        return;
    if (!m_first.document().isModified()) {
        m_first.openFile(file);
        return;
    }
    m_second = std::make_unique<frmMain>(m_first.appDirPath());
    m_second->show();
    m_second->openFile(file);
}

} // namespace quillmoor
