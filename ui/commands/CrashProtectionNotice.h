#pragma once

#include <QObject>

class QWidget;

namespace quillmoor {

class EditJournal;

// Tells the user, once in the window's life, that its journal could not be
// written and a crash would lose the unsaved changes. Said after the step
// that met it, never inside it.
class CrashProtectionNotice final : public QObject
{
    Q_OBJECT

public:
    CrashProtectionNotice(EditJournal &journal, QWidget &window);

private:
    QWidget &m_window;
    bool m_told = false;
};

} // namespace quillmoor
