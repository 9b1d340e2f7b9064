/*
 * Runs the adding of a sound from start to end: choose the file, get the sound backend, let the
 * user set the options in the dialog, then bring the record and the list of numbers up to date.
 * The dialog does the writing; the code here acts on the result only after it was accepted. Any
 * step that fails or is cancelled ends the run with false, before the table is touched. Everything
 * depends on a chosen commentary folder, which the actions made here follow.
 */
#include "SoundAdder.h"

#include "AddSoundDialog.h"
#include "AddSoundTexts.h"
#include "CommentaryFolder.h"
#include "CommentaryPlayer.h"
#include "FileChooser.h"
#include "MessageBoxes.h"
#include "RecordTable.h"
#include "RelinkDocument.h"
#include "Retranslation.h"
#include "SoundNumbers.h"
#include "SoundUses.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

namespace quillmoor {

SoundAdder::SoundAdder(RelinkDocument &document, CommentaryFolder &folder, CommentaryPlayer &player,
                       SoundNumbers &numbers, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_folder(folder)
    , m_player(player)
    , m_numbers(numbers)
    , m_runDialog([](AddSoundDialog &dialog) { return dialog.exec(); })
{}

QAction *SoundAdder::newAction(QWidget *window)
{
    auto *action = new QAction(window);
    action->setObjectName(QStringLiteral("addSound"));
    Retranslation::keep(window, [action] { action->setText(AddSoundTexts::addEntry()); }, action);
    connect(action, &QAction::triggered, this, [this, window] { add(window); });
    const auto follow = [this, action] { action->setEnabled(isAvailable()); };
    // With the action as the connection's context, the connection ends when the window deletes the
    // action, and `follow` never runs on a dead pointer.
    connect(&m_folder, &CommentaryFolder::changed, action, follow);
    // Sets the state for the folder as it is now; the connection covers later changes.
    follow();
    return action;
}

bool SoundAdder::isAvailable() const
{
    return m_folder.isChosen();
}

// Judges by the name alone, without opening the file. The case does not matter: "Goal.WAV" has the
// suffix "WAV", which becomes "wav" and is taken.
bool SoundAdder::takesFile(const QString &path)
{
    static const QStringList suffixes{QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("ogg"),
                                      QStringLiteral("opus"), QStringLiteral("mp3")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

bool SoundAdder::add(QWidget *window, std::optional<SoundTarget> target, QString file)
{
    if (!isAvailable())
        return false;
    // A caller that already has a file skips the chooser.
    if (file.isEmpty()) {
        FileChooserRequest request;
        request.title = AddSoundTexts::title();
        request.filters = {AddSoundTexts::fileFilter(), AddSoundTexts::anyFileFilter()};
        const std::optional<QString> chosen = FileChooserSeam::current().chooseFileToOpen(window, request);
        if (!chosen || chosen->isEmpty())
            return false;
        file = *chosen;
    }
    QString error;
    // Asked for before the dialog is built, since the dialog holds a reference to the backend.
    SoundBackend *backend = m_player.backend(error);
    if (!backend) {
        showMessage(window, {AddSoundTexts::missingSupport(error), QString(), MessageIcon::Warning});
        return false;
    }

    // The numbers are gathered before the dialog opens, so it works with the table as it stood
    // then.
    std::vector<int> recordNumbers;
    for (const sound::SoundUse &use : soundUsesOf(m_document.table()))
        recordNumbers.push_back(use.number);
    AddSoundDialog dialog(*backend, m_player, file, m_folder.path(), std::move(recordNumbers), window);
    // prepare() has to come first, and when it returns false the dialog is never run. It has shown
    // the refusal itself, so nothing more is said here.
    if (!dialog.prepare() || m_runDialog(dialog) != QDialog::Accepted)
        return false;

    // Read after OK, as the number may have been changed in the dialog.
    const int number = dialog.analysis().number;
    // Without a target the sound is added to the folder and no record changes.
    if (target)
        setField(*target, number);
    // The new file is listed: unused until a record names it.
    m_numbers.rescan();
    emit added(number, QString::fromStdString(dialog.analysis().fileName));
    return true;
}

void SoundAdder::setField(const SoundTarget &target, int number)
{
    const std::vector<RelinkRecord> &records = m_document.table().Records();
    // The dialog ran in between, so the row is checked against the table as it is now. The
    // negative test comes first, because -1 turned into a size_t would be a huge number.
    if (target.row < 0 || std::size_t(target.row) >= records.size())
        return;
    const RelinkRecord &record = records[std::size_t(target.row)];
    const auto value = std::int16_t(number);
    // Both values are passed in one edit, so the one not aimed at is handed back unchanged: with
    // 512 for First, FirstValue becomes 512 and TwoValue keeps what it had.
    m_document.editValues(target.row, record.Pole, target.which == ValueSound::First ? value : record.FirstValue,
                          target.which == ValueSound::SecondName ? value : record.TwoValue);
}

} // namespace quillmoor
