/*
 * Offers the system's language, English and the shipped languages as checkable entries, and
 * switches the program to the one picked. An entry's data holds its language code, empty for the
 * system's, and that code links the entries to choose and markChoice. A pick is stored and marked
 * before it is installed, so the mark shows the user's choice even when another language ends up
 * in use.
 */
#include "LanguageMenu.h"

#include "DocumentTexts.h"
#include "LanguageTexts.h"
#include "MenuAccelerators.h"
#include "MessageBoxes.h"
#include "ProgramLanguage.h"
#include "Retranslation.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>

namespace quillmoor {

namespace {

QString toCode(std::string_view code)
{
    return QString::fromUtf8(code.data(), qsizetype(code.size()));
}

} // namespace

LanguageMenu::LanguageMenu(const QString &folder, QWidget *parent)
    : QMenu(parent), m_folder(folder), m_entries(new QActionGroup(this))
{
    setObjectName(QStringLiteral("languageMenu"));
    Retranslation::title(this, LanguageTexts::MenuTitle);
    // The code is captured by value, since the lambda outlives the argument it came from.
    const auto entry = [this](const QString &code) {
        QAction *action = addAction(QString());
        action->setObjectName(QStringLiteral("language_") + (code.isEmpty() ? QStringLiteral("system") : code));
        action->setData(code);
        action->setCheckable(true);
        m_entries->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { choose(code); });
        return action;
    };
    Retranslation::text(entry(QString()), LanguageTexts::SystemLanguage);
    addSeparator();
    // Each language is named in itself, whatever the language in use.
    entry(toCode(SourceLanguage))->setText(QStringLiteral("English"));
    for (const ShippedLanguage &language : ShippedLanguages)
        entry(toCode(language.code))->setText(toCode(language.name));
    // Comes last, as markChoice walks the entries made above. A stored code that no entry carries
    // leaves them all unchecked.
    markChoice(ProgramLanguage::storedChoice());
}

void LanguageMenu::choose(const QString &code)
{
    ProgramLanguage::storeChoice(code);
    markChoice(code);
    const QString shown = ProgramLanguage::install(code, m_folder);
    // The system choice names no particular language, so there is nothing to compare. For the
    // others, m_told limits the warning to once per code for this menu's life.
    if (code.isEmpty() || shown == code || m_told.contains(code))
        return;
    m_told.insert(code);
    QString name = code;
    for (QAction *action : m_entries->actions()) {
        if (action->data().toString() == code)
            name = MenuAccelerators::plain(action->text());
    }
    // The .qm file alone decides the wording: if it exists but its language was not installed, it
    // is reported as damaged.
    const bool there = QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("quillmoor_%1.qm").arg(code)));
    showMessage(parentWidget(),
                Message{toQString(there ? LanguageTexts::FileDamaged : LanguageTexts::FilesMissing).arg(name), {},
                        MessageIcon::Warning});
}

void LanguageMenu::markChoice(const QString &code)
{
    for (QAction *action : m_entries->actions())
        action->setChecked(action->data().toString() == code);
}

} // namespace quillmoor
