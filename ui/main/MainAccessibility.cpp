/*
 * Attaches accessible names to the main window's controls, announces refused input and keeps the
 * focus mark visible on two lists. The connections made here last as long as their boxes.
 */
#include "MainAccessibility.h"

#include "AccessibleTexts.h"
#include "Announcer.h"
#include "DocumentTexts.h"
#include "FocusMark.h"
#include "MainTexts.h"
#include "Retranslation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListView>

namespace quillmoor::MainAccessibility {

namespace {

// Each call adds another connection, so a box passed twice would announce every refusal twice.
void sayRefusals(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        Announcer::announce(box, toQString(AccessibleTexts::ValueRefused));
    });
}

} // namespace

void name(const Controls &controls)
{
    using Retranslation::accessibleName;
    accessibleName(controls.teams, AccessibleTexts::TeamList);
    accessibleName(controls.search, AccessibleTexts::TeamSearch);
    accessibleName(controls.ids, AccessibleTexts::IdList);
    accessibleName(controls.status, MainTexts::StatusFrame);
    // Only an editable combo box has a line edit; otherwise lineEdit() returns null.
    if (QLineEdit *typed = controls.status->lineEdit())
        accessibleName(typed, MainTexts::StatusFrame);
    accessibleName(controls.status->view(), MainTexts::StatusFrame);
    // Runs parallel to controls.values: index 0, the status number box, shares the combo box's
    // title, and index 3 takes OtherSoundsFrame.
    const std::string_view frames[] = {MainTexts::StatusFrame, MainTexts::FirstSoundFrame,
                                       MainTexts::SecondNameFrame, MainTexts::OtherSoundsFrame};
    for (std::size_t i = 0; i < controls.values.size(); ++i) {
        accessibleName(controls.values[i], frames[i]);
        sayRefusals(controls.values[i]);
    }
    accessibleName(controls.newId, MainTexts::AddFrame);
    sayRefusals(controls.newId);
    accessibleName(controls.picture, AccessibleTexts::Picture);
    FocusMark::keepVisible(controls.teams);
    FocusMark::keepVisible(controls.ids);
}

} // namespace quillmoor::MainAccessibility
