/*
 * Adds a menu action that merges a chosen mod into the open table. A click makes sure a table is
 * loaded, asks for the mod, checks it through a MergeSet and hands that set to a modal merge
 * window.
 */
#include "MergeCommands.h"

#include "FileCommands.h"
#include "MergeWindow.h"
#include "MergeWindowTexts.h"
#include "MessageBoxes.h"
#include "ModChooser.h"
#include "RelinkDocument.h"
#include "Retranslation.h"

#include <QAction>
#include <QFileInfo>

namespace quillmoor {

// A child of the window, which therefore deletes it; the caller need not keep the pointer.
MergeCommands::MergeCommands(RelinkDocument &document, FileCommands &files, QWidget &window)
    : QObject(&window), m_document(document), m_files(files), m_window(window)
{
    m_action = new QAction(&window);
    m_action->setObjectName(QStringLiteral("MnuMergeMods"));
    Retranslation::text(m_action, MergeWindowTexts::MergeModsMenu);
    connect(m_action, &QAction::triggered, this, &MergeCommands::mergeMods);
    connect(&files, &FileCommands::busyChanged, m_action, [this](bool busy) { m_action->setEnabled(!busy); });
}

void MergeCommands::mergeMods()
{
    if (m_files.isBusy() || m_mergeWindow)
        return;
    // The state is tested again after openChosen, since the user may cancel or the file may fail
    // to load.
    if (m_document.fileState() != RelinkDocument::FileState::Loaded) {
        m_files.openChosen();
        if (m_document.fileState() != RelinkDocument::FileState::Loaded)
            return;
    }
    const QString folder =
        m_document.sourcePath().isEmpty() ? QString() : QFileInfo(m_document.sourcePath()).absolutePath();
    const std::optional<QString> path = chooseModFile(&m_window, folder);
    if (!path) {
        showMessage(&m_window, Message{toQString(MergeWindowTexts::NoMod), {}, MessageIcon::Information});
        return;
    }
    MergeSet mods(m_document.table().Records(), m_document.sourcePath(), m_document.folder().AppDir());
    // An empty string means the mod was accepted; otherwise it is the reason to show, and the set
    // is dropped.
    if (const QString why = mods.add(*path); !why.isEmpty()) {
        showMessage(&m_window, Message{why, {}, MessageIcon::Warning});
        return;
    }
    // The set is moved into the window, so mods must not be used after this.
    m_mergeWindow = new MergeWindow(m_document, std::move(mods), &m_window);
    // Nothing else may change the table while the merge is made over it.
    m_mergeWindow->setWindowModality(Qt::ApplicationModal);
    m_mergeWindow->show();
}

} // namespace quillmoor
