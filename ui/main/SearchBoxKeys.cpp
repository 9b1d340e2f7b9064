#include "SearchBoxKeys.h"

#include "ListBox.h"
#include "MainTexts.h"
#include "MdlSearch.h"
#include "Retranslation.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace quillmoor {

SearchBoxKeys::SearchBoxKeys(QLineEdit &box, ListBox &teams) : QObject(&box), m_box(box), m_teams(teams)
{
    box.installEventFilter(this);
    // The prompt is the box's text: it follows the language while it stands
    // there untouched. Put in afresh it is no search, and the team on show
    // stays.
    box.setText(toQString(MainTexts::SearchPrompt));
    Retranslation::keep(&box, [&box, prompt = box.text()]() mutable {
        if (box.text() == prompt) {
            const QSignalBlocker quiet(&box);
            box.setText(toQString(MainTexts::SearchPrompt));
        }
        prompt = toQString(MainTexts::SearchPrompt);
    });
}

bool SearchBoxKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_box)
        return false;
    if (event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
        case Qt::ActiveWindowFocusReason:
            // The focus only comes back to the box: it did not move.
            break;
        case Qt::MouseFocusReason:
            // The click that brought the focus places the cursor after this
            // event: select once it has.
            QTimer::singleShot(0, &m_box, [this] { MdlSearch::Select_All(m_box); });
            break;
        default:
            MdlSearch::Select_All(m_box);
            break;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // On release, and once however long the key is held.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_Up)
                MdlSearch::Step_Selection(m_teams, m_box, MdlSearch::DirectionUp);
            else if (key->key() == Qt::Key_Down)
                MdlSearch::Step_Selection(m_teams, m_box, MdlSearch::DirectionDown);
        }
    }
    return false;
}

} // namespace quillmoor
