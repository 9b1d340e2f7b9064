#pragma once

#include <QMenu>
#include <QSet>

class QActionGroup;

namespace quillmoor {

// Menu > Language: the system's language, English and each shipped
// language. A choice is kept in the settings and takes effect at once; a
// language whose files are gone or damaged leaves the program in English,
// which is said once a run for each such language.
class LanguageMenu : public QMenu
{
    Q_OBJECT

public:
    // `folder`: where the program's translations are.
    LanguageMenu(const QString &folder, QWidget *parent);

    // Picks `code` as a click on its entry does; empty is the system's.
    void choose(const QString &code);

private:
    void markChoice(const QString &code);

    QString m_folder;
    QActionGroup *m_entries;
    QSet<QString> m_told;
};

} // namespace quillmoor
