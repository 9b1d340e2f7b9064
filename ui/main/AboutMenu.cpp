#include "AboutMenu.h"

#include "AboutSettings.h"
#include "MainTexts.h"
#include "MessageBoxes.h"
#include "Retranslation.h"
#include "ShellOpen.h"

#include <QAction>
#include <QUrl>

namespace quillmoor {

namespace {

void name(QAction *action, std::string_view objectName, const QKeySequence &shortcut)
{
    action->setObjectName(QLatin1String(objectName.data(), qsizetype(objectName.size())));
    action->setShortcut(shortcut);
}

} // namespace

AboutMenu::AboutMenu(QWidget *window) : QMenu(window), m_window(window)
{
    Retranslation::title(this, MainTexts::AboutMenu);
    setObjectName(QStringLiteral("About"));
    QMenu *visitMenu = addMenu(QString());
    Retranslation::title(visitMenu, MainTexts::VisitMenu);
    visitMenu->setObjectName(QStringLiteral("Visit"));
    for (std::size_t i = 0; i < AboutSettings::VisitEntries.size(); ++i) {
        const AboutSettings::VisitEntry &link = AboutSettings::VisitEntries[i];
        // Separators stand only between entries: three entries get two.
        if (i > 0)
            visitMenu->addSeparator();
        QAction *entry = visitMenu->addAction(QString());
        Retranslation::text(entry, link.caption);
        name(entry, link.objectName, QKeySequence(link.shortcut));
        // The index is captured by value, so each entry keeps its own; a reference would dangle
        // once the loop has ended.
        connect(entry, &QAction::triggered, this, [this, i] { visit(i); });
    }
    addSeparator();
    QAction *copyright = addAction(QString());
    Retranslation::text(copyright, MainTexts::CopyrightMenu);
    name(copyright, "Copyright", QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copyright, &QAction::triggered, this, &AboutMenu::showCopyright);
}

// The menu passes indexes from its loop over the same table, so at() does not throw for them.
void AboutMenu::visit(std::size_t entry)
{
    // No browser is not the program's concern: nothing is said.
    openUrl(QUrl(toQString(AboutSettings::VisitEntries.at(entry).url)));
}

void AboutMenu::showCopyright()
{
    showMessage(m_window, Message{toQString(AboutSettings::CopyrightNotice), {}, MessageIcon::Information});
}

} // namespace quillmoor
