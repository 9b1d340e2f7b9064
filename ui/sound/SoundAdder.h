#pragma once

#include "CommentaryControls.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace quillmoor {

class AddSoundDialog;
class CommentaryFolder;
class CommentaryPlayer;
class RelinkDocument;
class SoundNumbers;

// The field of a record an added sound's number goes into.
struct SoundTarget
{
    int row = -1; // the record's position in the table
    ValueSound which = ValueSound::First;
};

// Adds a sound file to the commentary folder: asks for the file unless it
// was dropped, shows the preview dialog, and once the sound is written sets
// the target field, if any, as one undo step of the document. Undoing that
// step leaves the file, which the folder's numbers then list as unused.
class SoundAdder final : public QObject
{
    Q_OBJECT

public:
    // Runs the dialog, returning its result: exec() unless tests drive it.
    using DialogRunner = std::function<int(AddSoundDialog &)>;

    // Each must outlive this object.
    SoundAdder(RelinkDocument &document, CommentaryFolder &folder, CommentaryPlayer &player,
               SoundNumbers &numbers, QObject *parent = nullptr);

    // "Add Sound…" for `window`'s menus, owned by `window`; enabled while a
    // commentary folder is chosen.
    QAction *newAction(QWidget *window);
    bool isAvailable() const;

    // True when a sound was written. `file` empty: asks for one.
    bool add(QWidget *window, std::optional<SoundTarget> target = std::nullopt, QString file = {});

    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    // Whether `path` names a file of a kind the dialog takes, by its suffix.
    static bool takesFile(const QString &path);

signals:
    // The sound written, as "unnamed_N.adx".
    void added(int number, const QString &fileName);

private:
    void setField(const SoundTarget &target, int number);

    RelinkDocument &m_document;
    CommentaryFolder &m_folder;
    CommentaryPlayer &m_player;
    SoundNumbers &m_numbers;
    DialogRunner m_runDialog;
};

} // namespace quillmoor
