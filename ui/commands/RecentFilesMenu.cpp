/*
 * Shows the stored list of recent files as menu entries. Adding, removing and clearing change the
 * list first and then rebuild the menu from it, so the two agree. Picking an entry just emits its
 * path; FileCommands does the opening.
 */
#include "RecentFilesMenu.h"

#include "CommandTexts.h"
#include "Retranslation.h"

#include <QDir>

namespace quillmoor {

RecentFilesMenu::RecentFilesMenu(const QString &title, QWidget *parent) : QMenu(title, parent)
{
    setObjectName(QStringLiteral("MnuRecentFiles"));
    // Clear list follows the language.
    Retranslation::keep(this, [this] { rebuild(); });
}

void RecentFilesMenu::add(const QString &path)
{
    m_files.add(path);
    rebuild();
}

void RecentFilesMenu::remove(const QString &path)
{
    m_files.remove(path);
    rebuild();
}

void RecentFilesMenu::setAvailable(bool available)
{
    // Remembered for rebuild(): a file opened by a running command is added while the menu is off,
    // and that rebuild must not switch it on early.
    m_available = available;
    setEnabled(m_available && !m_files.files().isEmpty());
}

void RecentFilesMenu::rebuild()
{
    clear();
    const QStringList files = m_files.files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        QString caption = QDir::toNativeSeparators(path);
        // Menu captions take a single & as the mnemonic mark, so R&D is written R&&D. The path
        // handed to the signal stays unescaped.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        connect(entry, &QAction::triggered, this, [this, path] { emit openRequested(path); });
    }
    if (!files.isEmpty()) {
        addSeparator();
        QAction *clearList = addAction(toQString(CommandTexts::ClearRecentFiles));
        clearList->setObjectName(QStringLiteral("MnuClearRecentFiles"));
        connect(clearList, &QAction::triggered, this, [this] {
            m_files.clear();
            rebuild();
        });
    }
    setEnabled(m_available && !files.isEmpty());
}

} // namespace quillmoor
