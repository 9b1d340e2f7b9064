#include "CommentarySounds.h"

#include "CommentaryControls.h"
#include "CommentaryFolder.h"
#include "CommentaryFolderAction.h"
#include "CommentaryFolderSettings.h"
#include "RelinkDocument.h"
#include "SoundAdder.h"
#include "SoundNumbers.h"
#include "SoundUses.h"

namespace quillmoor {

CommentarySounds::CommentarySounds(RelinkDocument &document, QWidget *window, CommentaryServices services)
    : QObject(window)
    , m_document(document)
    , m_settings(services.store ? std::make_unique<CommentaryFolderSettings>(*services.store)
                                : std::make_unique<CommentaryFolderSettings>())
{
    m_folder = new CommentaryFolder(*m_settings, this);
    m_player = services.backend ? new CommentaryPlayer(std::move(services.backend), this) : new CommentaryPlayer(this);
    m_controls = new CommentaryControls(*m_folder, *m_player, this);
    m_numbers = new SoundNumbers(this);
    m_controls->setNumbers(m_numbers);
    m_adder = new SoundAdder(m_document, *m_folder, *m_player, *m_numbers, this);
    m_folderAction = new CommentaryFolderAction(*m_folder, window);

    // Choosing the folder again reads it again, as after adding files to it.
    connect(m_folderAction, &QAction::triggered, this, [this] {
        if (m_folder->isChosen())
            m_numbers->rescan();
    });

    m_usesTimer.setSingleShot(true);
    m_usesTimer.setInterval(0);
    connect(&m_usesTimer, &QTimer::timeout, this, &CommentarySounds::updateUses);

    connect(m_folder, &CommentaryFolder::changed, this, [this](const QString &folder) {
        m_numbers->setFolder(folder);
        recordsChanged();
    });
    // From the start of an Open the file before is gone, and its folder
    // with it: nothing is chosen for it meanwhile.
    connect(&m_document, &RelinkDocument::changed, this, [this](const RecordsChange &change) {
        if (change.isAbout(RecordsChange::Kind::Reset)) {
            m_player->stop();
            m_folder->setRelinkFile({});
        } else if (change.is(RecordsChange::Kind::Reset)) {
            opened();
        } else if (change.done) {
            recordsChanged();
        }
    });
    opened();
}

CommentarySounds::~CommentarySounds()
{
    delete m_folderAction.data();
}

QAction *CommentarySounds::folderAction()
{
    return m_folderAction;
}

void CommentarySounds::opened()
{
    const bool loaded = m_document.fileState() == RelinkDocument::FileState::Loaded;
    m_folder->setRelinkFile(loaded ? m_document.sourcePath() : QString());
    recordsChanged();
}

void CommentarySounds::recordsChanged()
{
    m_usesTimer.start();
}

void CommentarySounds::updateUses()
{
    // Without a folder nothing shows the numbers: a large table is not
    // gone through for nothing.
    m_numbers->setUses(m_folder->isChosen() ? soundUsesOf(m_document.table()) : std::vector<sound::SoundUse>{});
}

} // namespace quillmoor
