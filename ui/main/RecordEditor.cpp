#include "RecordEditor.h"

#include "Button_XP.h"
#include "IdListView.h"
#include "Int16Validator.h"
#include "ListBox.h"
#include "MainTexts.h"
#include "MessageBoxes.h"
#include "NumberText.h"
#include "RelinkDocument.h"
#include "TeamCatalogue.h"
#include "TeamLookup.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>

namespace quillmoor {

namespace {

constexpr QRgb Yellow = 0xFFFF00;
// A value box that holds no whole number yet.
constexpr QRgb IncompletePink = 0xFFB0B0;

void tell(QWidget *window, const QString &text)
{
    showMessage(window, Message{text, {}, MessageIcon::None});
}

} // namespace

RecordEditor::RecordEditor(RelinkDocument &document, const Controls &controls, QObject *parent)
    : QObject(parent), m_document(document), m_controls(controls), m_teamLists(document.folder(), *this)
{
    for (std::size_t i = 1; i < m_controls.values.size(); ++i)
        connect(m_controls.values[i], &QLineEdit::textChanged, this, [this, i] { markIfIncomplete(i); });
    // A typing run ends when the focus leaves its box.
    for (QLineEdit *box : m_controls.values)
        box->installEventFilter(this);
    connect(&document, &RelinkDocument::changed, this, &RecordEditor::tableChanged);
    // The ID list has an added record's entry already (the model heard first).
    connect(&document, &RelinkDocument::stepOnRecord, this, &RecordEditor::stepOnRecord);
}

bool RecordEditor::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::FocusOut)
        ++m_typingRun;
    return false;
}

void RecordEditor::teamSelected()
{
    m_teamRecordFound = false;
    IDtoTEAM(m_teamLists);
    // A team without a record: nothing of another team's may stay on show,
    // where an edit would reach that team's record.
    if (m_controls.teams->ListIndex() >= 0 && !m_teamRecordFound) {
        m_controls.ids->setListIndex(-1);
        clearValueBoxes();
        const std::optional<std::int16_t> id = teamIdFor(m_controls.teams->Text().toStdU16String());
        if (id && m_controls.newId->text().isEmpty())
            m_controls.newId->setText(QString::fromStdU16String(int16ToText(*id)));
    }
    updateValueBoxes();
}

void RecordEditor::idSelected()
{
    const IdListView &ids = *m_controls.ids;
    if (ids.ListIndex() < 0)
        return;
    const RelinkRecord record = m_document.table().recordAt(ids.ListIndex());
    const std::array<QLineEdit *, 4> &txt = m_controls.values;
    m_suppressEdit = true;
    ++m_typingRun;
    m_currentIndex = ids.ListIndex();
    const auto show = [](QLineEdit *box, std::int16_t value) {
        box->setText(QString::fromStdU16String(int16ToText(value)));
    };
    show(txt[0], record.Pole);
    show(txt[1], record.FirstValue);
    show(txt[2], record.TwoValue);
    show(txt[3], record.ThreeValue);
    const bool national = textToInt16(txt[0]->text().toStdU16String()) == std::int16_t(0);
    const QString word = toQString(national ? MainTexts::Nationals : MainTexts::Club);
    // The word's item becomes the current one, so the drop-down opens on it.
    m_controls.status->setCurrentIndex(m_controls.status->findText(word));
    m_controls.status->setEditText(word);
    // The word may have been there already, raising no change: the hidden
    // status box must follow the word all the same.
    statusChanged();
    m_suppressEdit = false;
    m_recordShown = true;
    updateValueBoxes();
    selectShownTeam();
    emit recordShown(m_currentIndex);
}

void RecordEditor::selectShownTeam()
{
    m_controls.teams->showRow(
        m_teamRows.rowFor(m_document.table().recordAt(m_currentIndex).ID, m_controls.teams->ListIndex()));
}

void RecordEditor::statusChanged()
{
    const bool national = m_controls.status->currentText() == toQString(MainTexts::Nationals);
    // A change of status is a step of its own.
    ++m_typingRun;
    m_controls.values[0]->setText(national ? QStringLiteral("0") : QStringLiteral("1"));
    ++m_typingRun;
}

void RecordEditor::valueChanged()
{
    if (m_suppressEdit || !m_recordShown)
        return;
    const std::array<QLineEdit *, 4> &txt = m_controls.values;
    const auto value = [&txt](std::size_t box) { return textToInt16(txt[box]->text().toStdU16String()); };
    const std::optional<std::int16_t> Pole = value(0);
    const std::optional<std::int16_t> FirstValue = value(1);
    const std::optional<std::int16_t> TwoValue = value(2);
    txt[3]->setText(txt[1]->text());
    // A box that does not hold a 16-bit number (empty while retyping,
    // letters, out of range) writes nothing: the record keeps its values.
    if (Pole && FirstValue && TwoValue) {
        m_writing = true;
        m_document.editValues(m_currentIndex, *Pole, *FirstValue, *TwoValue, m_typingRun);
        m_writing = false;
    }
}

void RecordEditor::addRecord(QWidget *window)
{
    const std::u16string typed = m_controls.newId->text().toStdU16String();
    // A second record of an ID is added as ever, but only when the user
    // says so: the box keeps its number after an Add, a Save and an Open.
    if (const std::optional<std::int16_t> id = typedNewId(typed);
        id && m_document.fileState() == RelinkDocument::FileState::Loaded) {
        const std::vector<RelinkRecord> &records = m_document.table().Records();
        const bool taken = std::any_of(records.begin(), records.end(), [&](const RelinkRecord &r) { return r.ID == *id; });
        if (taken
            && askQuestion(window, Question{toQString(MainTexts::AddAnotherQuestion).arg(*id), {},
                                            MessageIcon::Question, {Answer::Yes, Answer::No}, Answer::No, Answer::No})
                   != Answer::Yes)
            return;
    }
    // The document appends the record; its announcement adds the entry and
    // selects it, which shows the new record.
    if (m_document.addRecord(typed) <= 0) {
        showMessage(window, Message{toQString(MainTexts::AddError), toQString(MainTexts::AddErrorTitle),
                                    MessageIcon::Critical});
    }
}

void RecordEditor::newIdChanged()
{
    m_controls.add->Enabled(!m_controls.newId->text().isEmpty());
}

const QLineEdit *RecordEditor::incompleteValueBox() const
{
    for (std::size_t i = 1; i < m_controls.values.size(); ++i) {
        const QLineEdit *box = m_controls.values[i];
        if (box->isEnabled() && !Int16Validator::isComplete(box->text()))
            return box;
    }
    return nullptr;
}

QString RecordEditor::saveRefusal() const
{
    const QLineEdit *box = incompleteValueBox();
    if (!box)
        return {};
    const auto *frame = qobject_cast<const QGroupBox *>(box->parentWidget());
    return toQString(MainTexts::ValueIncomplete).arg(frame ? frame->title().trimmed() : QString());
}

void RecordEditor::readTeamList(QWidget *window)
{
    const TeamListStatus status = Addteam(m_teamLists);
    const QString file = QDir::toNativeSeparators(m_document.folder().teamList());
    switch (status) {
    case TeamListStatus::Read:
        break;
    case TeamListStatus::Missing:
    case TeamListStatus::Empty:
        if (!m_noTeamListTold) {
            m_noTeamListTold = true;
            tell(window, toQString(MainTexts::TeamListMissing) + QLatin1Char('\n') + file);
        }
        break;
    case TeamListStatus::TooLarge:
        tell(window, toQString(MainTexts::TeamListTooLarge) + QLatin1Char('\n') + file);
        break;
    case TeamListStatus::LineTooLong:
        tell(window, toQString(MainTexts::TeamListLineTooLong) + QLatin1Char('\n') + file);
        break;
    }
}

void RecordEditor::clearTeamList()
{
    m_controls.teams->Clear();
    m_teamRows.clear();
}

void RecordEditor::appendTeams(const std::vector<std::u16string> &names)
{
    QStringList entries;
    entries.reserve(qsizetype(names.size()));
    for (const std::u16string &name : names)
        entries.append(QString::fromStdU16String(name));
    m_controls.teams->addItems(entries);
    m_teamRows.append(names);
}

std::u16string RecordEditor::selectedTeamText() const
{
    return m_controls.teams->Text().toStdU16String();
}

void RecordEditor::selectIdText(const std::u16string &idText)
{
    // The first record of the ID, whether the file held it or it was added
    // since (its entry then reads "New ID" after the number): compared as
    // numbers, without making each entry's text.
    const std::optional<std::int16_t> id = textToInt16(idText);
    if (!id || int16ToText(*id) != idText)
        return;
    const std::vector<RelinkRecord> &records = m_document.table().Records();
    const int rows = std::min(m_controls.ids->count(), int(records.size()));
    for (int row = 0; row < rows; ++row) {
        if (records[std::size_t(row)].ID == *id) {
            m_teamRecordFound = true;
            m_controls.ids->setListIndex(row);
            return;
        }
    }
}

void RecordEditor::stepOnRecord(int row)
{
    // An undo or redo: the record it changed is shown, as a click shows it
    // (the record on show was shown again as it changed).
    if (m_writing || (m_recordShown && row == m_currentIndex))
        return;
    m_controls.ids->setListIndex(row);
}

void RecordEditor::tableChanged(const RecordsChange &change)
{
    if (change.isAbout(RecordsChange::Kind::Reset))
        clearValueBoxes();
    else if (change.is(RecordsChange::Kind::Values))
        recordsChanged(change.first, change.last);
    else if (change.is(RecordsChange::Kind::Removed))
        recordsRemoved(change.first, change.last);
}

void RecordEditor::recordsChanged(int first, int last)
{
    // The values on show are the record's again, unless they are the ones
    // being typed.
    if (m_writing)
        return;
    if (m_recordShown && m_currentIndex >= first && m_currentIndex <= last)
        m_controls.ids->setListIndex(m_currentIndex);
}

void RecordEditor::recordsRemoved(int first, int last)
{
    if (m_recordShown && m_currentIndex >= first && m_currentIndex <= last) {
        m_controls.ids->setListIndex(-1);
        clearValueBoxes();
    }
}

void RecordEditor::clearValueBoxes()
{
    m_recordShown = false;
    m_suppressEdit = true;
    m_controls.status->setCurrentIndex(-1);
    m_controls.status->setEditText(QString());
    for (QLineEdit *box : m_controls.values)
        box->clear();
    m_suppressEdit = false;
    updateValueBoxes();
}

void RecordEditor::updateValueBoxes()
{
    // However the record came to be shown, it is the one the window names.
    const bool editable = m_recordShown;
    m_controls.status->setEnabled(editable);
    for (std::size_t i = 1; i < m_controls.values.size(); ++i) {
        m_controls.values[i]->setEnabled(editable);
        markIfIncomplete(i);
    }
}

void RecordEditor::markIfIncomplete(std::size_t box)
{
    QLineEdit *value = m_controls.values[box];
    const bool incomplete = value->isEnabled() && !Int16Validator::isComplete(value->text());
    QPalette palette = value->palette();
    const QColor base(incomplete ? IncompletePink : Yellow);
    if (palette.color(QPalette::Active, QPalette::Base) == base)
        return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    value->setPalette(palette);
}

} // namespace quillmoor
