/*
 * Lets the user add one sound file to a folder under a number, and hear it before it is written
 * there. A change of number, format or option goes one way: it is put into m_options, analyse()
 * has the backend work out m_analysis from them, and showAnalysis() brings the widgets into line.
 * play() and accept() write that same analysis, the first into a temporary folder and the second
 * into the real one. prepare() makes the first analysis, so it belongs before the dialog is shown.
 */
#include "AddSoundDialog.h"

#include "AddSoundRefusal.h"
#include "AddSoundTexts.h"
#include "CommentaryPlayer.h"
#include "MessageBoxes.h"
#include "NativePath.h"
#include "Retranslation.h"
#include "SoundBackend.h"
#include "SoundFileName.h"
#include "SoundNumberText.h"
#include "WaveformView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillmoor {

namespace {

// Offered first to a folder with no format: what most spoken commentary
// of the game's kind uses.
constexpr sound::SoundFormat AskedFormat{22050, 1};

// The analysis is a decoding of the whole file: the pointer says so.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack. A copy would take one off in its destructor without
    // having put one on.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

AddSoundDialog::AddSoundDialog(SoundBackend &backend, CommentaryPlayer &player, QString input, QString folder,
                               std::vector<int> recordNumbers, QWidget *parent)
    : QDialog(parent)
    , m_backend(backend)
    , m_player(player)
    , m_input(std::move(input))
    , m_folder(std::move(folder))
    , m_recordNumbers(std::move(recordNumbers))
{
    setObjectName(QStringLiteral("addSoundDialog"));
    build();
    // build() has to come first, as retranslate() sets the texts of the widgets made there.
    Retranslation::keep(this, [this] { retranslate(); });
}

AddSoundDialog::~AddSoundDialog()
{
    // The preview may be playing from the folder that goes with the dialog.
    if (m_preview)
        m_player.stop();
}

void AddSoundDialog::build()
{
    m_source = new QLabel(QFileInfo(m_input).fileName(), this);
    m_source->setObjectName(QStringLiteral("source"));
    m_source->setToolTip(QDir::toNativeSeparators(m_input));
    m_length = new QLabel(this);
    m_length->setObjectName(QStringLiteral("length"));
    m_waveform = new WaveformView(this);
    m_play = new QPushButton(this);
    m_play->setObjectName(QStringLiteral("play"));
    // Push buttons in a dialog are auto-default, so without this Enter could press Play instead of
    // OK.
    m_play->setAutoDefault(false);
    m_number = new QSpinBox(this);
    m_number->setObjectName(QStringLiteral("number"));
    m_number->setRange(0, sound::LargestSoundNumber);
    // A number is analysed once typed, not at each digit.
    m_number->setKeyboardTracking(false);
    m_fileName = new QLabel(this);
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_format = new QLabel(this);
    m_format->setObjectName(QStringLiteral("format"));
    m_trim = new QCheckBox(this);
    m_trim->setObjectName(QStringLiteral("trim"));
    m_loudness = new QCheckBox(this);
    m_loudness->setObjectName(QStringLiteral("loudness"));
    m_fade = new QCheckBox(this);
    m_fade->setObjectName(QStringLiteral("fade"));
    // The boxes are ticked before their signals are connected below, so this starts no analysis.
    for (QCheckBox *option : {m_trim, m_loudness, m_fade})
        option->setChecked(true);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *form = new QFormLayout;
    m_sourceLabel = new QLabel(this);
    m_lengthLabel = new QLabel(this);
    m_numberLabel = new QLabel(this);
    m_fileLabel = new QLabel(this);
    m_formatLabel = new QLabel(this);
    m_numberLabel->setBuddy(m_number);
    form->addRow(m_sourceLabel, m_source);
    form->addRow(m_lengthLabel, m_length);
    auto *picture = new QHBoxLayout;
    picture->addWidget(m_waveform, 1);
    picture->addWidget(m_play, 0, Qt::AlignVCenter);
    form->addRow(picture);
    form->addRow(m_numberLabel, m_number);
    form->addRow(m_fileLabel, m_fileName);
    // The row is kept in a member because buildFormatChoice() may add the two boxes to it later.
    m_formatRow = new QHBoxLayout;
    m_formatRow->addWidget(m_format, 1);
    form->addRow(m_formatLabel, m_formatRow);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_trim);
    layout->addWidget(m_loudness);
    layout->addWidget(m_fade);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &AddSoundDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &AddSoundDialog::reject);
    connect(m_play, &QPushButton::clicked, this, &AddSoundDialog::play);
    connect(m_number, &QSpinBox::valueChanged, this, &AddSoundDialog::numberChosen);
    for (QCheckBox *option : {m_trim, m_loudness, m_fade})
        connect(option, &QCheckBox::toggled, this, &AddSoundDialog::optionsChanged);
}

void AddSoundDialog::buildFormatChoice()
{
    m_rate = new QComboBox(this);
    m_rate->setObjectName(QStringLiteral("rate"));
    // The items start without text and carry the rate as data; retranslate(), called at the end,
    // writes the texts from that data.
    for (const int rate : sound::CommonCommentaryRates)
        m_rate->addItem(QString(), rate);
    // findData() gives -1 for a rate that is not listed, which would leave the box without a
    // choice, so CommonCommentaryRates has to contain the rate of AskedFormat.
    m_rate->setCurrentIndex(m_rate->findData(AskedFormat.sampleRate));
    m_channels = new QComboBox(this);
    m_channels->setObjectName(QStringLiteral("channels"));
    // Mono must stay first: the box starts on its first item, which has to agree with the one
    // channel of AskedFormat, and retranslate() names the items by position 0 and 1.
    m_channels->addItem(QString(), 1);
    m_channels->addItem(QString(), 2);
    // The question is long; the folder's format is not, and a wrapped label
    // costs every layout a height-for-width pass.
    m_format->setWordWrap(true);
    m_formatRow->addWidget(m_rate);
    m_formatRow->addWidget(m_channels);
    // `activated` comes only from the user's own choice, so setting the boxes from code starts no
    // analysis.
    for (QComboBox *box : {m_rate, m_channels})
        connect(box, &QComboBox::activated, this, &AddSoundDialog::formatChosen);
    retranslate();
}

void AddSoundDialog::retranslate()
{
    setWindowTitle(AddSoundTexts::title());
    m_sourceLabel->setText(AddSoundTexts::sourceLabel());
    m_lengthLabel->setText(AddSoundTexts::lengthLabel());
    m_numberLabel->setText(AddSoundTexts::numberLabel());
    m_fileLabel->setText(AddSoundTexts::fileLabel());
    m_formatLabel->setText(AddSoundTexts::formatLabel());
    m_play->setText(AddSoundTexts::playButton());
    m_trim->setText(AddSoundTexts::trimOption());
    m_loudness->setText(AddSoundTexts::loudnessOption());
    m_fade->setText(AddSoundTexts::fadeOption());
    m_waveform->setAccessibleName(AddSoundTexts::waveformName());
    m_number->setAccessibleName(AddSoundTexts::numberName());
    // The boxes exist only after buildFormatChoice(), that is, when the folder could not tell its
    // format.
    if (m_rate) {
        for (int i = 0; i < m_rate->count(); ++i)
            m_rate->setItemText(i, AddSoundTexts::rate(m_rate->itemData(i).toInt()));
        m_channels->setItemText(0, AddSoundTexts::mono());
        m_channels->setItemText(1, AddSoundTexts::stereo());
        m_rate->setAccessibleName(AddSoundTexts::rateName());
        m_channels->setAccessibleName(AddSoundTexts::channelsName());
    }
    // The length, the format and any problem are translated texts as well, and they are rebuilt
    // from the analysis at hand without decoding the file again.
    showAnalysis();
}

bool AddSoundDialog::prepare()
{
    sound::AddOutcome outcome = analyse();
    // The first try leaves the format to the folder. If it has none, the boxes are added and the
    // sound is analysed again as 22050 Hz mono, the same values the boxes show, so that the dialog
    // opens with a result.
    if (outcome == sound::AddOutcome::NoFormat) {
        m_askFormat = true;
        buildFormatChoice();
        m_options.format = AskedFormat;
        outcome = analyse();
    }
    if (outcome != sound::AddOutcome::Added) {
        // The dialog is not on show yet, so the message belongs to its parent. The false that
        // follows tells the caller that there is nothing to show.
        showMessage(parentWidget(), {refusal(outcome, m_analysis.error, m_analysis.existingName), QString(),
                                     MessageIcon::Warning});
        return false;
    }
    showAnalysis();
    return true;
}

sound::AddOutcome AddSoundDialog::analyse()
{
    const WaitCursor wait;
    // The boxes are read anew each time, so their state need not be kept in step elsewhere. The
    // number, the format and the confirmation are not read here: they stay in m_options as the
    // other methods left them.
    m_options.trimSilence = m_trim->isChecked();
    m_options.matchLoudness = m_loudness->isChecked();
    m_options.fade = m_fade->isChecked();
    m_analysis = m_backend.analyseSound(toNativePath(m_input), toNativePath(m_folder), m_options, m_recordNumbers);
    return m_analysis.outcome;
}

void AddSoundDialog::optionsChanged()
{
    analyse();
    showAnalysis();
}

void AddSoundDialog::formatChosen()
{
    m_options.format = sound::SoundFormat{m_rate->currentData().toInt(), m_channels->currentData().toInt()};
    optionsChanged();
}

void AddSoundDialog::numberChosen(int number)
{
    m_options.number = number;
    // A confirmation holds for one number only. Without this, a Yes given for 12 would also count
    // for 15.
    m_options.reuseConfirmed = false;
    if (analyse() == sound::AddOutcome::NumberHasRecord) {
        const Answer answer = askQuestion(this, {AddSoundTexts::reuseQuestion(number, soundFileNameOf(number)),
                                                 QString(), MessageIcon::Question, {Answer::Yes, Answer::No},
                                                 Answer::No, Answer::No});
        if (answer == Answer::Yes) {
            m_options.reuseConfirmed = true;
        } else {
            // Back to the number the dialog offered.
            m_options.number.reset();
        }
        // Both answers change the options, so the analysis that led to the question no longer
        // fits. After No the number is unset and the backend offers one, which showAnalysis() puts
        // back into the box.
        analyse();
    }
    showAnalysis();
}

void AddSoundDialog::showAnalysis()
{
    const bool ready = m_analysis.outcome == sound::AddOutcome::Added;
    okButton()->setEnabled(ready);
    m_play->setEnabled(ready);
    // Without a usable result the picture is emptied, so that it does not go on showing the sound
    // of an earlier analysis.
    m_waveform->setPeaks(ready ? m_analysis.waveform : std::vector<float>{});
    // One decimal in the user's own number format: 3.27 seconds read 3.3, or 3,3 where a comma is
    // used.
    m_length->setText(ready ? AddSoundTexts::seconds(QLocale().toString(m_analysis.seconds, 'f', 1)) : QString());
    // A negative number means the analysis settled on none; the box then keeps what the user
    // entered.
    if (m_analysis.number >= 0) {
        // Unblocked, setValue() would call numberChosen(), which analyses again and turns a number
        // merely offered into one the user chose.
        const QSignalBlocker quiet(m_number);
        m_number->setValue(m_analysis.number);
    }
    // The name is taken from the box and not from the analysis, so it fits the number on show even
    // when the analysis failed.
    m_fileName->setText(soundFileNameOf(m_number->value()));
    const QString problem = this->problem();
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());

    // Once the user is asked for the format, the question stays beside the boxes, though later
    // analyses do have a format.
    if (m_askFormat) {
        m_format->setText(AddSoundTexts::askFormat());
    } else if (m_analysis.format.sampleRate > 0) {
        const sound::SoundFormat format = m_analysis.format;
        m_format->setText(AddSoundTexts::folderFormat(
            AddSoundTexts::rate(format.sampleRate),
            format.channels == 1 ? AddSoundTexts::mono() : AddSoundTexts::stereo()));
    }
}

QString AddSoundDialog::problem() const
{
    switch (m_analysis.outcome) {
    case sound::AddOutcome::Added: return {};
    case sound::AddOutcome::NumberHasFile:
        return AddSoundTexts::numberHasFile(QString::fromStdString(m_analysis.existingName));
    default: return refusal(m_analysis.outcome, m_analysis.error, m_analysis.existingName);
    }
}

QPushButton *AddSoundDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

void AddSoundDialog::play()
{
    if (m_analysis.outcome != sound::AddOutcome::Added)
        return;
    // The player may still be on the last preview, which has the same file name if the number is
    // unchanged, so it is stopped before that file is removed.
    m_player.stop();
    // The folder is made at the first playing and then used again; it is deleted together with the
    // dialog.
    if (!m_preview)
        m_preview = std::make_unique<QTemporaryDir>();
    // The file of the sound as it was last time goes first: a new file only.
    const QString previewFile = QDir(m_preview->path()).filePath(QString::fromStdString(m_analysis.fileName));
    QFile::remove(previewFile);
    const sound::AddResult preview = m_backend.writeSound(m_analysis, toNativePath(m_preview->path()));
    if (preview.outcome != sound::AddOutcome::Added) {
        // A failed preview is told in the dialog itself and leaves m_analysis alone. The text
        // stays until the next showAnalysis() replaces it.
        m_problem->setText(refusal(preview.outcome, preview.error, preview.existingName));
        m_problem->show();
        return;
    }
    m_player.play(m_preview->path(), m_analysis.number);
}

void AddSoundDialog::accept()
{
    // OK is off in this state, but a slot can also be called without the button.
    if (m_analysis.outcome != sound::AddOutcome::Added)
        return;
    m_player.stop();
    m_written = m_backend.writeSound(m_analysis, toNativePath(m_folder));
    // The dialog closes only when the file has been written. m_written keeps the outcome beyond
    // that, a failed one included.
    if (m_written.outcome == sound::AddOutcome::Added) {
        QDialog::accept();
        return;
    }
    showMessage(this, {refusal(m_written.outcome, m_written.error, m_written.existingName), QString(),
                       MessageIcon::Warning});
    // What is in the way now shows, as a number taken meanwhile.
    analyse();
    showAnalysis();
}

QString AddSoundDialog::refusal(sound::AddOutcome outcome, const std::error_code &error,
                                const std::string &existing) const
{
    return addSoundRefusal(outcome, m_input, m_folder, error, existing);
}

} // namespace quillmoor
