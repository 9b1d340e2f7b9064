/*
 * Connects the value boxes and the two play shortcuts to the player. A shortcut or a menu entry
 * ends in play(), which hands the chosen folder's path and a number to the player; text that names
 * no sound becomes a `problem` message instead. Context menus are caught by an event filter on the
 * attached boxes and built afresh each time, so they show the value and the next free number of
 * that moment. The folder decides what is on offer, and its change signal switches the actions and
 * stops the player when no folder is left.
 */
#include "CommentaryControls.h"

#include "AddSoundTexts.h"
#include "CommentaryFolder.h"
#include "CommentaryPlayer.h"
#include "MenuAccelerators.h"
#include "SoundNumberText.h"
#include "SoundNumbers.h"
#include "SoundTexts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace quillmoor {

CommentaryControls::CommentaryControls(CommentaryFolder &folder, CommentaryPlayer &player, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_player(player)
{
    const struct
    {
        ValueSound which;
        Qt::Key key;
        const char *name;
    } entries[] = {
        {ValueSound::First, Qt::Key_F5, "playFirstSound"},
        {ValueSound::SecondName, Qt::Key_F6, "playSecondNameSound"},
    };
    for (const auto &entry : entries) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcut(QKeySequence(entry.key));
        // Wherever the focus is in the window, a value box included.
        action->setShortcutContext(Qt::WindowShortcut);
        // `which` is copied into the handler, since the table of entries is gone once the
        // constructor returns.
        connect(action, &QAction::triggered, this, [this, which = entry.which] { playValue(which); });
        m_actions[index(entry.which)] = action;
    }
    // Needs both actions in place, as it sets their texts without a check.
    retranslate();
    connect(&m_folder, &CommentaryFolder::changed, this, &CommentaryControls::folderChanged);
    connect(&m_player, &CommentaryPlayer::failed, this, &CommentaryControls::problem);
    connect(&m_player, &CommentaryPlayer::started, this,
            [this](int number) { emit playing(soundFileNameOf(number)); });
    // The signal tells of later changes only, so the state the folder has now is applied by hand.
    folderChanged();
}

void CommentaryControls::retranslate()
{
    m_actions[index(ValueSound::First)]->setText(SoundTexts::playFirstEntry());
    m_actions[index(ValueSound::SecondName)]->setText(SoundTexts::playSecondNameEntry());
}

void CommentaryControls::attach(QLineEdit *box, ValueSound which)
{
    // The earlier box would otherwise go on showing this object's menu. The slots are QPointers,
    // so a box destroyed in the meantime reads as null and is skipped; passing nullptr just
    // empties the slot.
    if (QLineEdit *previous = m_boxes[index(which)])
        previous->removeEventFilter(this);
    m_boxes[index(which)] = box;
    if (box)
        box->installEventFilter(this);
}

QMenu *CommentaryControls::contextMenuFor(QLineEdit *box)
{
    if (!box || !m_folder.isChosen())
        return nullptr;
    QMenu *menu = box->createStandardContextMenu();
    menu->addSeparator();
    const std::optional<int> number = soundNumberIn(box->text());
    QAction *entry = menu->addAction(number ? SoundTexts::playFileEntry(soundFileNameOf(*number))
                                            : SoundTexts::playNothingEntry());
    entry->setObjectName(QStringLiteral("playValue"));
    entry->setEnabled(number.has_value());
    // The number is fixed when the menu is built, so the entry plays the file its text names.
    if (number)
        connect(entry, &QAction::triggered, this, [this, value = *number] { play(value); });

    // Add Sound… has to say which of the two values asked, and only a box in one of the slots can
    // tell.
    const auto attached = std::find(m_boxes.cbegin(), m_boxes.cend(), box);
    if (attached != m_boxes.cend()) {
        QAction *add = menu->addAction(AddSoundTexts::addEntry());
        add->setObjectName(QStringLiteral("addSound"));
        add->setEnabled(box->isEnabled() && !box->isReadOnly());
        // Relies on the slot order that index() sets: slot 0 is First, slot 1 is SecondName.
        const ValueSound which = attached == m_boxes.cbegin() ? ValueSound::First : ValueSound::SecondName;
        connect(add, &QAction::triggered, this, [this, which] { emit addSoundRequested(which); });
    }

    const bool listed = m_numbers && m_numbers->state() == SoundNumbers::State::Listed;
    // Offered only when the numbers are in the Listed state and one is free. The conditional
    // yields a temporary optional, which the reference keeps alive for the whole if statement.
    if (const auto &free = m_numbers ? m_numbers->usage().nextFree : std::nullopt; listed && free) {
        QAction *use = menu->addAction(SoundTexts::useNextFreeEntry(free->number));
        use->setObjectName(QStringLiteral("useNextFree"));
        use->setEnabled(box->isEnabled() && !box->isReadOnly());
        // As if typed, so that the box's own checks and the window's edit
        // handling (one undo step) apply.
        connect(use, &QAction::triggered, box, [box, value = free->number] {
            box->selectAll();
            box->insert(QString::number(value));
        });
    }
    // The box's own entries have accelerators of Qt's; these take letters
    // of theirs that are free.
    MenuAccelerators::keep(menu);
    return menu;
}

// Every way to play a sound here comes through this check, so a request made after the folder was
// dropped does nothing.
void CommentaryControls::play(int number)
{
    if (!m_folder.isChosen())
        return;
    m_player.play(m_folder.path(), number);
}

void CommentaryControls::playValue(ValueSound which)
{
    const QLineEdit *box = m_boxes[index(which)];
    // No record on show: there is no value to hear.
    if (!box || !box->isEnabled())
        return;
    playValueText(box->text());
}

void CommentaryControls::playValueText(const QString &text)
{
    if (!m_folder.isChosen())
        return;
    if (const std::optional<int> number = soundNumberIn(text)) {
        play(*number);
        return;
    }
    // Tells two failures apart: text that reads as a decimal int but is no sound number gets a
    // message quoting it, while anything else, such as "abc" or an empty box, is reported as no
    // number. Digits beyond the range of int fall in the second group.
    bool isNumber = false;
    text.toInt(&isNumber, 10);
    emit problem(isNumber ? SoundTexts::namesNoFile(text) : SoundTexts::noNumber());
}

bool CommentaryControls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    // Null for a watched object that is not a line edit; contextMenuFor() then returns nullptr and
    // the event goes on its usual way.
    auto *box = qobject_cast<QLineEdit *>(watched);
    // The box owns the menu, and may go while the menu is open.
    const QPointer<QMenu> menu = contextMenuFor(box);
    // Returning false lets the box open its standard menu, as happens while no folder is chosen.
    if (!menu)
        return false;
    menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
    // exec() returns after the menu closes. If the box went meanwhile and took the menu with it,
    // the QPointer is null and the delete does nothing.
    delete menu.data();
    // Stops the event here, or the box would open its own menu as a second one.
    return true;
}

void CommentaryControls::folderChanged()
{
    const bool chosen = m_folder.isChosen();
    for (QAction *action : m_actions)
        action->setEnabled(chosen);
    if (!chosen)
        m_player.stop();
}

} // namespace quillmoor
