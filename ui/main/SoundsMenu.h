#pragma once

#include <QMenu>

namespace quillmoor {

class CommentarySounds;

// The main window's Sounds menu: Add Sound… and the value boxes' Play
// shortcuts, each action owned by the sounds or the window.
class SoundsMenu final : public QMenu
{
    Q_OBJECT

public:
    // `sounds` must outlive this menu.
    SoundsMenu(QWidget *window, CommentarySounds &sounds);
};

} // namespace quillmoor
