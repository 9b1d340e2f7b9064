/*
 * Presents the document's records to Qt views as table rows and turns cell edits back into
 * document edits. Reads go from data() straight to the document's table, with columns mapped to
 * record fields through fieldOf() and colours and tips taken from m_marks. Writes go the other
 * way: setData() hands the new values to the document, and views hear of them only through the
 * document's changed signal, which tableChanged() sorts by kind. Appends and removals arrive as a
 * pair of announcements, and m_changingRows links the first to the second so that each begin call
 * gets its end call.
 */
#include "RelinkTableModel.h"

#include "Int16Text.h"
#include "RelinkDocument.h"
#include "TableTexts.h"
#include "TeamNames.h"

#include <QColor>

#include <array>
#include <optional>
#include <utility>

namespace quillmoor {

namespace {

// Ties the Column enum to the order of RecordFields. From Status on, a column's field is at column
// - 2, because Position and Team have no field: Status is column 3 and its field index 1.
// Reordering either side without the other stops the build here rather than showing values under
// the wrong title.
static_assert(RecordFields[RelinkTableModel::Status - 2].name == "Pole"
              && RecordFields[RelinkTableModel::FirstSound - 2].name == "FirstValue"
              && RecordFields[RelinkTableModel::SecondNameSound - 2].name == "TwoValue"
              && RecordFields[RelinkTableModel::OtherSoundsId - 2].name == "ThreeValue"
              && RecordFields[RelinkTableModel::Pole12 - 2].name == "Pole12"
              && RecordFields[RelinkTableModel::FirstCarriedColumn - 2].carried
              && !RecordFields[RelinkTableModel::FirstCarriedColumn - 3].carried);

std::optional<std::int32_t> numberOf(const RelinkRecord &record, int column)
{
    // Position and Team have no field, nor has a column out of range, so all of these give nullopt
    // instead of a number.
    const RecordField *field = RelinkTableModel::fieldOf(column);
    if (!field)
        return std::nullopt;
    return valueOf(record, *field);
}

bool isEditable(int column)
{
    // Only the field's own editable flag decides, so flags() and setData() agree on which cells
    // can be changed.
    const RecordField *field = RelinkTableModel::fieldOf(column);
    return field && field->editable;
}

// The mark bits a cell shows.
unsigned cellMarks(unsigned marks, int column)
{
    // Marks are kept per record, but each belongs to one cell: a shared first sound must not
    // colour the ID. Columns without marks of their own give 0, which data() and markTip() take as
    // nothing to show.
    switch (column) {
    case RelinkTableModel::Id:
        return marks & (RecordMarks::DuplicateId | RecordMarks::UnknownId);
    case RelinkTableModel::FirstSound:
        return marks & RecordMarks::SharedFirstSound;
    case RelinkTableModel::SecondNameSound:
        return marks & RecordMarks::SharedSecondSound;
    default:
        return 0;
    }
}

} // namespace

RelinkTableModel::RelinkTableModel(RelinkDocument &document, QObject *parent)
    : QAbstractTableModel(parent), m_document(document)
{
    // The signal brings only later changes, so the reset() that follows picks up a table the
    // document already holds.
    connect(&document, &RelinkDocument::changed, this, &RelinkTableModel::tableChanged);
    reset();
}

const RelinkRecord &RelinkTableModel::record(int row) const
{
    // at() throws for a row outside the table, and a negative row becomes a huge index that throws
    // as well.
    return m_document.table().Records().at(std::size_t(row));
}

QString RelinkTableModel::statusText(std::int16_t status)
{
    if (status == 0)
        return toQString(TableTexts::Nationals);
    if (status == 1)
        return toQString(TableTexts::Club);
    // Both places are filled in one arg() call, so nothing in the translated word can be taken for
    // a place marker. Status 2 gives "Club (2)", which statusFromText() reads back as 2.
    return toQString(TableTexts::OtherStatus).arg(toQString(TableTexts::Club), QString::number(status));
}

// The pointer is into RecordFields itself, which lets columnTitle() work out the field's index
// from it.
const RecordField *RelinkTableModel::fieldOf(int column)
{
    if (column == Id)
        return &RecordFields[0];
    // Id has been dealt with, so this catches Position, Team and numbers outside the enum before
    // they can index the array.
    if (column <= Team || column >= ColumnCount)
        return nullptr;
    return &RecordFields[std::size_t(column - 2)];
}

QString RelinkTableModel::columnTitle(int column)
{
    if (column == Position)
        return toQString(TableTexts::PositionTitle);
    if (column == Team)
        return toQString(TableTexts::TeamTitle);
    const RecordField *field = fieldOf(column);
    // The field's distance from the start of RecordFields is also its index in FieldTitles, as
    // both arrays have the same order. An unknown column gets an empty title.
    return field ? toQString(TableTexts::FieldTitles[std::size_t(field - RecordFields.data())]) : QString();
}

std::optional<std::int16_t> RelinkTableModel::statusFromText(const QString &text)
{
    // The words of the language in use, and the CSV's, which are English.
    const auto isClub = [](const QString &word) {
        return word.compare(toQString(TableTexts::Club), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String("club"), Qt::CaseInsensitive) == 0;
    };
    if (text.compare(toQString(TableTexts::Nationals), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("nationals"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("national"), Qt::CaseInsensitive) == 0)
        return std::int16_t(0);
    if (isClub(text))
        return std::int16_t(1);
    // Another stored value, as statusText words it: "Club (2)".
    const qsizetype open = text.lastIndexOf(QLatin1String(" ("));
    // In "Club (2)" the " (" is at 4 and the size is 8, so mid(6, 1) yields "2". Requiring open >
    // 0 rules out both a missing bracket (-1) and a text with no word before it.
    if (open > 0 && text.endsWith(QLatin1Char(')')) && isClub(text.left(open)))
        return int16FromText(text.mid(open + 2, text.size() - open - 3));
    return int16FromText(text);
}

QModelIndex RelinkTableModel::index(int row, int column, const QModelIndex &parent) const
{
    // createIndex() checks nothing itself, so the bounds must be tested here. A valid parent gives
    // no index because the table has no child rows.
    if (parent.isValid() || row < 0 || row >= m_rows || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column);
}

int RelinkTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int RelinkTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RelinkTableModel::data(const QModelIndex &index, int role) const
{
    const std::vector<RelinkRecord> &records = m_document.table().Records();
    const int row = index.row();
    // The bound is m_rows, not the size of the table, so that views see only rows already
    // announced to them.
    if (!index.isValid() || row >= m_rows)
        return {};
    const RelinkRecord &r = records[std::size_t(row)];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == Position)
            return row + 1;
        if (column == Team)
            return TeamNames::textFor(r.ID);
        if (column == Status)
            return statusText(r.Pole);
        if (const auto number = numberOf(r, column))
            return *number;
        return {};
    case Qt::EditRole:
        // Unlike the display role, this role has no case for Status, so an editor gets the stored
        // number and not the word.
        if (column == Team)
            return TeamNames::textFor(r.ID);
        if (column == Position)
            return row + 1;
        if (const auto number = numberOf(r, column))
            return *number;
        return {};
    case Qt::TextAlignmentRole:
        if (column == Team || column == Status)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return markTip(row, column);
    case Qt::BackgroundRole:
        // The whole row's marks are narrowed to this cell's. QColor ignores the alpha byte of a
        // QRgb, so the colour is opaque although the constant has none.
        if (cellMarks(m_marks.marksOf(records, std::size_t(row)), column) != 0)
            return QColor(TableTexts::MarkColour);
        return {};
    case Qt::ForegroundRole:
        if (cellMarks(m_marks.marksOf(records, std::size_t(row)), column) != 0)
            return QColor(TableTexts::MarkTextColour);
        return {};
    case MarksRole:
        // All bits of the row, whichever column is asked, not narrowed by cellMarks().
        return m_marks.marksOf(records, std::size_t(row));
    default:
        return {};
    }
}

QVariant RelinkTableModel::markTip(int row, int column) const
{
    const std::vector<RelinkRecord> &records = m_document.table().Records();
    // Narrowing by column first means the tests below can add only tips that belong to this cell.
    // An ID cell can get two lines, when the ID is both duplicated and unknown.
    const unsigned marks = cellMarks(m_marks.marksOf(records, std::size_t(row)), column);
    if (marks == 0)
        return {};
    const RelinkRecord &r = records[std::size_t(row)];
    QStringList tips;
    if (marks & RecordMarks::DuplicateId)
        tips.append(toQString(TableTexts::DuplicateIdTip, m_marks.recordsWithId(records, r.ID)).arg(r.ID));
    if (marks & RecordMarks::UnknownId)
        tips.append(toQString(TableTexts::UnknownIdTip).arg(r.ID));
    // The sound goes into %1 and the other record's ID into %2; both are numbers, so chaining
    // arg() cannot disturb a later place.
    const auto sharedTip = [&](std::int16_t sound) {
        const std::optional<std::int16_t> other = m_marks.otherIdUsing(records, sound, r.ID);
        tips.append(toQString(TableTexts::SharedSoundTip).arg(sound).arg(other.value_or(0)));
    };
    if (marks & RecordMarks::SharedFirstSound)
        sharedTip(r.FirstValue);
    if (marks & RecordMarks::SharedSecondSound)
        sharedTip(r.TwoValue);
    return tips.join(QLatin1Char('\n'));
}

QVariant RelinkTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= ColumnCount)
        return {};
    return columnTitle(section);
}

Qt::ItemFlags RelinkTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && isEditable(index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool RelinkTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // isEditable() is true only for a column with a field, which is what makes dereferencing
    // fieldOf() below valid.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows || !isEditable(index.column()))
        return false;
    std::optional<std::int16_t> number;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        number = index.column() == Status ? statusFromText(text) : int16FromText(text);
    } else {
        bool ok = false;
        const qlonglong whole = value.toLongLong(&ok);
        // The range is tested before the cast, so 40000 is refused instead of wrapping to -25536.
        if (ok && whole >= -32768 && whole <= 32767)
            number = std::int16_t(whole);
    }
    if (!number)
        return false;
    // A copy is edited and the document gets all three values, two of them as they were. A further
    // editable field would have to be passed to editValues() too, or its edit would be lost.
    RelinkRecord edited = record(index.row());
    setValue(edited, *fieldOf(index.column()), *number);
    return m_document.editValues(index.row(), edited.Pole, edited.FirstValue, edited.TwoValue);
}

void RelinkTableModel::tableChanged(const RecordsChange &change)
{
    using Kind = RecordsChange::Kind;
    switch (change.kind) {
    case Kind::Reset:
        reset();
        break;
    case Kind::Values:
        rowsChanged(change.first, change.last);
        break;
    case Kind::Appended:
        if (change.done)
            rowsAppended(change.first, change.last);
        else
            rowsToBeAppended(change.first, change.last);
        break;
    case Kind::Removed:
        if (change.done)
            rowsRemoved(change.first, change.last);
        else
            rowsToBeRemoved(change.first, change.last);
        break;
    }
}

void RelinkTableModel::reset()
{
    beginResetModel();
    m_marks.clear();
    // Without a loaded file the model shows no rows, whatever the table holds. The count must
    // change between the begin and end calls, as views read it again after the reset.
    m_rows = m_document.fileState() == RelinkDocument::FileState::Loaded ? m_document.table().Count() : 0;
    endResetModel();
}

void RelinkTableModel::rowsChanged(int first, int last)
{
    if (first < 0 || last >= m_rows)
        return;
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    marksChanged();
}

void RelinkTableModel::rowsToBeAppended(int first, int last)
{
    // Only rows directly after the last shown one are accepted: with 10 rows, 10 to 12 is and 11
    // to 12 is not. The result is kept so that rowsAppended() does not end an insertion that never
    // began.
    m_changingRows = first == m_rows && last >= first;
    if (m_changingRows)
        beginInsertRows({}, first, last);
}

void RelinkTableModel::rowsAppended(int, int last)
{
    // Tests and clears the flag in one step, so a second announcement without its first is
    // ignored.
    if (!std::exchange(m_changingRows, false))
        return;
    // The count must be right before endInsertRows(), which makes views ask for it. Appending 10
    // to 12 gives 13 rows.
    m_rows = last + 1;
    endInsertRows();
    marksChanged();
}

void RelinkTableModel::rowsToBeRemoved(int first, int last)
{
    // Only a block at the end can go, which is why the first removed row is also the new count:
    // removing 8 and 9 of 10 leaves 8.
    m_changingRows = last == m_rows - 1 && first <= last && first >= 0;
    if (m_changingRows)
        beginRemoveRows({}, first, last);
}

void RelinkTableModel::rowsRemoved(int first, int)
{
    if (!std::exchange(m_changingRows, false))
        return;
    m_rows = first;
    endRemoveRows();
    marksChanged();
}

void RelinkTableModel::marksChanged()
{
    // Asked before invalidate(), which may change the answer. If no marks were in use, no cell
    // needs repainting for them.
    const bool shown = m_marks.inUse();
    m_marks.invalidate();
    if (shown && m_rows > 0) {
        // One changed record can alter the marks of others, as when a duplicate ID goes, so all
        // rows are announced. The columns from Id to SecondNameSound take in each cell that shows
        // marks, and the role list spares views from reading the values again.
        emit dataChanged(index(0, Id), index(m_rows - 1, SecondNameSound),
                         {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole, MarksRole});
    }
}

} // namespace quillmoor
