/*
 * Shows a warning box with the journal's reason the first time it reports itself unprotected.
 */
#include "CrashProtectionNotice.h"

#include "CommandTexts.h"
#include "EditJournal.h"
#include "MessageBoxes.h"

#include <QWidget>

namespace quillmoor {

CrashProtectionNotice::CrashProtectionNotice(EditJournal &journal, QWidget &window)
    : QObject(&window), m_window(window)
{
    connect(
        &journal, &EditJournal::unprotected, this,
        [this](const QString &reason) {
            if (m_told)
                return;
            // Set before the box opens, so that a report delivered while it is on show does not
            // open another.
            m_told = true;
            showMessage(&m_window,
                        Message{toQString(CommandTexts::JournalUnprotected).arg(reason), {}, MessageIcon::Warning});
        },
        Qt::QueuedConnection);
}

} // namespace quillmoor
