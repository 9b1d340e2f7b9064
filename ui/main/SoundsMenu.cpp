/*
 * Fills the Sounds menu once, at construction, with actions the sound adder and controls hand
 * over.
 */
#include "SoundsMenu.h"

#include "CommentaryControls.h"
#include "CommentarySounds.h"
#include "Retranslation.h"
#include "SoundAdder.h"
#include "SoundTexts.h"

namespace quillmoor {

SoundsMenu::SoundsMenu(QWidget *window, CommentarySounds &sounds) : QMenu(window)
{
    setObjectName(QStringLiteral("soundsMenu"));
    // The title is set nowhere else, so it depends on this callback being run.
    Retranslation::keep(this, [this] { setTitle(SoundTexts::soundsMenu()); });
    addAction(sounds.adder().newAction(window));
    addSeparator();
    addAction(sounds.controls().playAction(ValueSound::First));
    addAction(sounds.controls().playAction(ValueSound::SecondName));
}

} // namespace quillmoor
