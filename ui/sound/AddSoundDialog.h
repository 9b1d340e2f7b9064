#pragma once

#include "SoundAdding.h"

#include <QDialog>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace quillmoor {

class CommentaryPlayer;
class SoundBackend;
class WaveformView;

// Shows what adding a sound file to the commentary folder will write: its
// length and waveform, ready to play, the number and file name it takes,
// the folder's rate and channels (asked for when the folder has none) and
// the trim, loudness and fade options, each change analysed again. OK
// writes the sound; what the library refuses is said, naming the file.
class AddSoundDialog final : public QDialog
{
    Q_OBJECT

public:
    // `backend` and `player` must outlive the dialog. `recordNumbers`: the
    // open table's sound values, which a new number keeps clear of.
    AddSoundDialog(SoundBackend &backend, CommentaryPlayer &player, QString input, QString folder,
                   std::vector<int> recordNumbers, QWidget *parent = nullptr);
    ~AddSoundDialog() override;

    // The first analysis, with every option on and the next free number:
    // false, with the refusal shown, when the file cannot be added at all.
    bool prepare();

    const sound::SoundAnalysis &analysis() const { return m_analysis; }
    // After OK: the file written.
    const sound::AddResult &written() const { return m_written; }

    // Writes the sound; the dialog stays open, saying why, when the write
    // is refused (a number taken meanwhile included).
    void accept() override;
    // Plays the sound as it would be written.
    void play();

    QSpinBox *numberBox() const { return m_number; }
    QCheckBox *trimBox() const { return m_trim; }
    QCheckBox *loudnessBox() const { return m_loudness; }
    QCheckBox *fadeBox() const { return m_fade; }
    // Only for a folder with no format of its own: nullptr otherwise.
    QComboBox *rateBox() const { return m_rate; }
    QComboBox *channelsBox() const { return m_channels; }
    QPushButton *okButton() const;
    QPushButton *playButton() const { return m_play; }
    WaveformView *waveform() const { return m_waveform; }
    // Why the sound as it stands cannot be written; empty when it can.
    QString problem() const;

private:
    void build();
    void buildFormatChoice();
    void retranslate();
    sound::AddOutcome analyse();
    void optionsChanged();
    void numberChosen(int number);
    void showAnalysis();
    void formatChosen();
    QString refusal(sound::AddOutcome outcome, const std::error_code &error, const std::string &existing) const;

    SoundBackend &m_backend;
    CommentaryPlayer &m_player;
    const QString m_input;
    const QString m_folder;
    const std::vector<int> m_recordNumbers;
    sound::AddSoundOptions m_options;
    sound::SoundAnalysis m_analysis;
    sound::AddResult m_written;
    // The folder has no format of its own: the user chooses one.
    bool m_askFormat = false;
    // Where Play writes the sound, to hear it as the game will.
    std::unique_ptr<QTemporaryDir> m_preview;

    QLabel *m_source = nullptr;
    QLabel *m_length = nullptr;
    WaveformView *m_waveform = nullptr;
    QPushButton *m_play = nullptr;
    QSpinBox *m_number = nullptr;
    QLabel *m_fileName = nullptr;
    QLabel *m_format = nullptr;
    QHBoxLayout *m_formatRow = nullptr;
    QComboBox *m_rate = nullptr;
    QComboBox *m_channels = nullptr;
    QCheckBox *m_trim = nullptr;
    QCheckBox *m_loudness = nullptr;
    QCheckBox *m_fade = nullptr;
    QLabel *m_problem = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    // The form's labels, whose texts follow the language.
    QLabel *m_sourceLabel = nullptr;
    QLabel *m_lengthLabel = nullptr;
    QLabel *m_numberLabel = nullptr;
    QLabel *m_fileLabel = nullptr;
    QLabel *m_formatLabel = nullptr;
};

} // namespace quillmoor
