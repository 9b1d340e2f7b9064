#pragma once

#include "CommentaryPlayer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAction;
class QSettings;
class QWidget;

namespace quillmoor {

class CommentaryControls;
class CommentaryFolder;
class CommentaryFolderAction;
class CommentaryFolderSettings;
class RelinkDocument;
class SoundAdder;
class SoundNumbers;

// What tests put in place of the user's settings and the sound plugin.
struct CommentaryServices
{
    QSettings *store = nullptr; // nullptr: the program's settings
    SoundBackendSource backend; // empty: the plugin beside the program
};

// The commentary sounds of one window, following its document: the folder
// remembered for the file it has open, the player, the value boxes' Play
// entries and shortcuts, the Commentary folder… entry, adding sounds to the
// folder, and the folder's
// numbers against the records, kept up to date with every edit while a
// folder is chosen.
class CommentarySounds final : public QObject
{
    Q_OBJECT

public:
    // `document` must outlive this object; `window` owns it and its dialog.
    CommentarySounds(RelinkDocument &document, QWidget *window, CommentaryServices services = {});
    ~CommentarySounds() override;

    CommentaryFolder &folder() { return *m_folder; }
    CommentaryPlayer &player() { return *m_player; }
    CommentaryControls &controls() { return *m_controls; }
    SoundNumbers &numbers() { return *m_numbers; }
    SoundAdder &adder() { return *m_adder; }
    QAction *folderAction();

private:
    void opened();
    void recordsChanged();
    void updateUses();

    RelinkDocument &m_document;
    std::unique_ptr<CommentaryFolderSettings> m_settings;
    CommentaryFolder *m_folder = nullptr;
    CommentaryPlayer *m_player = nullptr;
    CommentaryControls *m_controls = nullptr;
    SoundNumbers *m_numbers = nullptr;
    SoundAdder *m_adder = nullptr;
    // The window's, since it lives in the window's menus; it goes with this.
    QPointer<CommentaryFolderAction> m_folderAction;
    // Many announcements of one step make one new count.
    QTimer m_usesTimer;
};

} // namespace quillmoor
