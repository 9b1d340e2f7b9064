#pragma once

#include <QObject>
#include <QPointer>

#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace quillmoor {

class CommentaryFolder;
class CommentaryPlayer;
class SoundNumbers;

// The two values of a record that name sound files.
enum class ValueSound { First, SecondName };

// Lets the user hear the sound a value names where they edit it: a "Play"
// entry in each value box's own context menu, and the actions F5 (first
// sound) and F6 (second-name sound) for the window. All of it is offered
// only while a commentary folder is chosen. Playing never touches the
// table; every failure comes as `problem` with the user's message.
class CommentaryControls final : public QObject
{
    Q_OBJECT

public:
    // `folder` and `player` must outlive this object.
    CommentaryControls(CommentaryFolder &folder, CommentaryPlayer &player, QObject *parent = nullptr);

    // The play entries' texts in the language now in use.
    void retranslate();

    // Plays the value on show in `box` from its context menu and from the
    // action for `which`. A box attached again for `which` replaces the
    // earlier one.
    void attach(QLineEdit *box, ValueSound which);

    // F5 or F6, for the window to add; disabled while no folder is chosen.
    QAction *playAction(ValueSound which) const { return m_actions[index(which)]; }

    // With the folder's numbers known, each box's context menu also offers
    // the next free number, as for a record just added. `numbers` must
    // outlive this object; nullptr offers none.
    void setNumbers(SoundNumbers *numbers) { m_numbers = numbers; }

    // `box`'s standard context menu with the Play entry, Add Sound… (for an
    // attached box) and the next free number added, or nullptr (the standard menu alone) while no folder is
    // chosen. The caller owns it.
    QMenu *contextMenuFor(QLineEdit *box);

    // Plays "unnamed_N.adx" of the folder.
    void play(int number);
    // Plays the number on show in the box attached for `which`.
    void playValue(ValueSound which);
    // Plays the number a value's text names, or says why it names none.
    void playValueText(const QString &text);

signals:
    void playing(const QString &fileName);
    // The box attached for `which` asks for a new sound to be made its value.
    void addSoundRequested(ValueSound which);
    void problem(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static std::size_t index(ValueSound which) { return which == ValueSound::First ? 0 : 1; }
    void folderChanged();

    CommentaryFolder &m_folder;
    CommentaryPlayer &m_player;
    SoundNumbers *m_numbers = nullptr;
    std::array<QPointer<QLineEdit>, 2> m_boxes;
    std::array<QAction *, 2> m_actions{};
};

} // namespace quillmoor
