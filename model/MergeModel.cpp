/*
 * Presents a MergeResult as a grid and lets its conflicts be settled in place. setMerge takes the
 * result over and fixes the layout: ID and team, then groups of equal width, which groupOf and
 * slotOf work out again from a column number. Painting reads the live cells through shownKind,
 * sideText and resultText. takeCell, takeRows and takeEverywhere differ in the cells they pick,
 * but all go through choose, which saves what a changed cell was, and keep, which puts the batch
 * on the undo history and signals the views. undoChoice writes the last batch back.
 */
#include "MergeModel.h"

#include "MergeTexts.h"
#include "TableTexts.h"
#include "TeamNames.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace quillmoor {

namespace {

// A merge field's title, as the table window's column of it has it.
QString fieldTitle(std::size_t field)
{
    // An index into MergeFields is not one into RecordFields: the two are matched by the field's
    // offset, and a field without a match goes by its plain, untranslated name.
    for (std::size_t i = 0; i < FieldCount; ++i) {
        if (RecordFields[i].offset == MergeFields[field].offset)
            return toQString(TableTexts::FieldTitles[i]);
    }
    return QString::fromUtf8(MergeFields[field].name);
}

QString marked(std::string_view mark, const QString &text)
{
    return mark.empty() ? text : QString::fromUtf8(mark) + QLatin1Char(' ') + text;
}

} // namespace

MergeModel::MergeModel(QObject *parent) : QAbstractTableModel(parent) {}

void MergeModel::setMerge(MergeResult result, QStringList modNames)
{
    beginResetModel();
    m_result = std::move(result);
    m_modNames = std::move(modNames);
    // Saved cells name rows of the result just replaced; undoing one now would write into an
    // unrelated cell.
    m_history.clear();
    // A group for the presence and each field that some row's mods touch.
    m_groups.clear();
    // An added record's field left 0 by every adder is as an add makes it.
    const auto touched = [this](std::optional<std::size_t> field) {
        // Stops at the first row that counts; Base cells never do. Presence has no value to test,
        // so an added record counts there even when its fields are all 0.
        for (std::size_t row = 0; row < m_result.rows.size(); ++row) {
            const MergeKind kind = m_result.cell(row, field).kind;
            if (kind != MergeKind::Base && (kind != MergeKind::Added || !field || takenValue(m_result, row, *field) != 0))
                return true;
        }
        return false;
    };
    if (touched(std::nullopt))
        m_groups.push_back({std::nullopt});
    for (std::size_t field = 0; field < MergeFieldCount; ++field) {
        if (touched(field))
            m_groups.push_back({field});
    }
    m_conflictRows.assign(m_result.rows.size(), 0);
    // Set only here: choices leave these marks alone, which is what lets MergeConflictFilter go
    // without filtering again after one.
    for (const MergeConflict &conflict : m_result.conflicts)
        m_conflictRows[conflict.row] = 1;
    endResetModel();
    emit choicesChanged();
}

int MergeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_result.rows.size());
}

int MergeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FirstGroupColumn + int(m_groups.size()) * groupWidth();
}

bool MergeModel::rowHasConflict(int row) const
{
    return row >= 0 && std::size_t(row) < m_conflictRows.size() && m_conflictRows[std::size_t(row)];
}

const MergeModel::Group &MergeModel::groupOf(int column) const
{
    // Columns before FirstGroupColumn or past the end have no group, so callers check the range
    // first. With two mods a group is 4 wide: column 7 gives (7 - 2) / 4 = 1, the second group,
    // and slotOf gives 5 % 4 = 1, the first mod.
    return m_groups[std::size_t((column - FirstGroupColumn) / groupWidth())];
}

int MergeModel::slotOf(int column) const
{
    // Slot 0 is the base, slots 1 to modCount() are the mods in order and the last slot is the
    // result. All but the last serve as Side values as they stand.
    return (column - FirstGroupColumn) % groupWidth();
}

std::optional<Side> MergeModel::sideOf(int column) const
{
    if (column < FirstGroupColumn || column >= columnCount())
        return std::nullopt;
    const int slot = slotOf(column);
    if (slot > int(modCount()))
        return std::nullopt;
    return Side(slot);
}

std::optional<MergeKind> MergeModel::shownKind(int row, std::optional<std::size_t> field, int slot) const
{
    // The result column has the cell's kind even when that is Base, which gets no mark and no
    // colour; the base column never has a kind.
    const MergeCell &cell = m_result.cell(std::size_t(row), field);
    if (slot > int(modCount()))
        return cell.kind;
    if (slot == BaseSide || cell.kind == MergeKind::Base)
        return std::nullopt;
    if (field) {
        // A mod takes part in a field it changed or added; asked on every
        // paint, so without the list of all that take part.
        const RelinkRecord *mod = m_result.sideRecord(std::size_t(row), Side(slot));
        // Without a base record there is nothing to compare with, so a mod that holds the record
        // takes part in the field. With base 5 and mods holding 5 and 7, only the second mod's
        // cell gets the kind.
        const RelinkRecord *base = m_result.sideRecord(std::size_t(row), BaseSide);
        const MergeField &merged = MergeFields[*field];
        if (!mod || (base && merged.get(*mod) == merged.get(*base)))
            return std::nullopt;
        return cell.kind;
    }
    const std::vector<std::size_t> taking = modsTakingPart(m_result, std::size_t(row), field);
    if (std::find(taking.begin(), taking.end(), std::size_t(slot - 1)) == taking.end())
        return std::nullopt;
    return cell.kind;
}

QString MergeModel::sideText(int row, std::optional<std::size_t> field, Side side) const
{
    const RelinkRecord *record = m_result.sideRecord(std::size_t(row), side);
    if (!field)
        return toQString(record ? MergeTexts::Present : MergeTexts::Absent);
    return record ? QString::number(MergeFields[*field].get(*record)) : QString();
}

QString MergeModel::resultText(int row, std::optional<std::size_t> field) const
{
    const MergeCell &cell = m_result.cell(std::size_t(row), field);
    // While a conflict is open its taken side is not read. Otherwise the result comes from that
    // side's record, so a choice shows without any value being copied.
    if (cell.unsettled())
        return {};
    return sideText(row, field, cell.taken);
}

QVariant MergeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const MergeRow &row = m_result.rows[std::size_t(index.row())];
    if (index.column() < FirstGroupColumn) {
        if (role != Qt::DisplayRole)
            return {};
        return index.column() == Id ? QVariant(row.id) : QVariant(TeamNames::textFor(row.id));
    }
    const std::optional<std::size_t> field = groupOf(index.column()).field;
    const int slot = slotOf(index.column());
    const bool isResult = slot > int(modCount());
    const MergeCell &cell = m_result.cell(std::size_t(index.row()), field);
    const bool unsettled = isResult && cell.unsettled();
    const std::optional<MergeKind> kind = shownKind(index.row(), field, slot);
    const QString value = isResult ? resultText(index.row(), field) : sideText(index.row(), field, Side(slot));
    // The most specific wording wins: an open conflict, then one settled by choice, then the plain
    // kind. Only the result column tells of the settling; the mods' cells keep the plain name.
    const QString name = unsettled ? toQString(MergeTexts::Unsettled)
                         : kind && *kind == MergeKind::Conflict && isResult && cell.settling == Settling::Chosen
                             ? toQString(MergeTexts::Chosen)
                         : kind ? MergeTexts::kindName(*kind)
                                : QString();
    switch (role) {
    case Qt::DisplayRole:
        if (unsettled)
            return QString::fromUtf8(MergeTexts::UnsettledMark);
        return kind ? marked(MergeTexts::KindMarks[std::size_t(*kind)], value) : value;
    case Qt::ToolTipRole:
        return name.isEmpty() ? QVariant() : QVariant(name);
    case Qt::AccessibleTextRole:
        return name.isEmpty() ? value : name + QStringLiteral(": ") + value;
    case Qt::BackgroundRole:
        if (!kind || *kind == MergeKind::Base)
            return {};
        return QBrush(kindColour(*kind, unsettled, QGuiApplication::palette()));
    case Qt::FontRole: {
        // The side a conflict takes, among those it could take.
        if (isResult || cell.kind != MergeKind::Conflict || cell.unsettled() || cell.taken != Side(slot))
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    case KindRole:
        return kind ? QVariant(int(*kind)) : QVariant();
    case UnsettledRole:
        return unsettled;
    default:
        return {};
    }
}

QVariant MergeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (section == Id)
        return toQString(TableTexts::FieldTitles[0]);
    if (section == Team)
        return toQString(TableTexts::TeamTitle);
    const std::optional<std::size_t> field = groupOf(section).field;
    const QString title = field ? fieldTitle(*field) : toQString(MergeTexts::RecordTitle);
    const int slot = slotOf(section);
    // Mods are numbered from 1, like their slots, and value() leaves the name empty when there are
    // fewer names than mods.
    QString side;
    if (slot == BaseSide)
        side = toQString(MergeTexts::BaseTitle);
    else if (slot > int(modCount()))
        side = toQString(MergeTexts::ResultTitle);
    else
        side = QStringLiteral("%1: %2").arg(QString::number(slot), m_modNames.value(slot - 1));
    return title + QLatin1Char('\n') + side;
}

std::vector<std::optional<std::size_t>> MergeModel::touchedCells(int row) const
{
    // Goes by the kind alone, so it also lists an added record's zero fields, which setMerge may
    // have given no column; takeRows covers those too.
    std::vector<std::optional<std::size_t>> cells;
    const MergeRow &merged = m_result.rows[std::size_t(row)];
    if (merged.presence.kind != MergeKind::Base)
        cells.emplace_back(std::nullopt);
    for (std::size_t field = 0; field < MergeFieldCount; ++field) {
        if (merged.fields[field].kind != MergeKind::Base)
            cells.emplace_back(field);
    }
    return cells;
}

MergeCell &MergeModel::cellAt(int row, std::optional<std::size_t> field)
{
    MergeRow &merged = m_result.rows[std::size_t(row)];
    return field ? merged.fields[*field] : merged.presence;
}

void MergeModel::choose(Choice &choice, int row, std::optional<std::size_t> field, Side side)
{
    // A copy, as chooseSide changes the cell that cellAt refers to.
    const MergeCell before = cellAt(row, field);
    if (!chooseSide(m_result, std::size_t(row), field, side))
        return;
    const MergeCell &after = cellAt(row, field);
    // A choice that changes neither of these is not saved, so it adds no step to undo.
    if (after.taken != before.taken || after.settling != before.settling)
        choice.push_back({row, field, before});
}

bool MergeModel::keep(Choice choice)
{
    // Empty choices must stay out of the history, as undoChoice reads the first saved cell without
    // asking.
    if (choice.empty())
        return false;
    // One signal covers everything from the topmost to the lowest changed row: a choice in rows 9,
    // 3 and 5 reports 3 to 9, with the unchanged rows between.
    const auto [first, last] = std::minmax_element(choice.begin(), choice.end(),
                                                   [](const SavedCell &a, const SavedCell &b) { return a.row < b.row; });
    const int top = first->row;
    const int bottom = last->row;
    m_history.push_back(std::move(choice));
    emit dataChanged(index(top, FirstGroupColumn), index(bottom, columnCount() - 1));
    emit choicesChanged();
    return true;
}

bool MergeModel::takeCell(const QModelIndex &at)
{
    if (!at.isValid() || at.row() >= rowCount())
        return false;
    const std::optional<Side> side = sideOf(at.column());
    if (!side)
        return false;
    Choice choice;
    choose(choice, at.row(), groupOf(at.column()).field, *side);
    return keep(std::move(choice));
}

bool MergeModel::takeRows(const std::vector<int> &rows, Side side)
{
    if (side > modCount())
        return false;
    Choice choice;
    for (const int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        for (const std::optional<std::size_t> &field : touchedCells(row))
            choose(choice, row, field, side);
    }
    return keep(std::move(choice));
}

bool MergeModel::takeEverywhere(Side side)
{
    // The base takes part in no cell as a mod does, and BaseSide - 1 would be no mod's index.
    if (side == BaseSide || side > modCount())
        return false;
    const std::size_t mod = side - 1;
    Choice choice;
    for (int row = 0; row < rowCount(); ++row) {
        for (const std::optional<std::size_t> &field : touchedCells(row)) {
            const std::vector<std::size_t> taking = modsTakingPart(m_result, std::size_t(row), field);
            // Cells the mod left alone keep the side they have, where takeRows would give them
            // this one.
            if (std::find(taking.begin(), taking.end(), mod) != taking.end())
                choose(choice, row, field, side);
        }
    }
    return keep(std::move(choice));
}

bool MergeModel::undoChoice()
{
    if (m_history.empty())
        return false;
    Choice choice = std::move(m_history.back());
    m_history.pop_back();
    int top = choice.front().row;
    int bottom = top;
    // Back to front: a cell chosen twice in one choice ends as it began.
    for (auto saved = choice.rbegin(); saved != choice.rend(); ++saved) {
        // Puts the whole cell back without going through chooseSide, so the settling returns along
        // with the side.
        cellAt(saved->row, saved->field) = saved->cell;
        top = std::min(top, saved->row);
        bottom = std::max(bottom, saved->row);
    }
    emit dataChanged(index(top, FirstGroupColumn), index(bottom, columnCount() - 1));
    emit choicesChanged();
    return true;
}

QColor MergeModel::kindColour(MergeKind kind, bool unsettled, const QPalette &palette)
{
    QColor hue;
    switch (kind) {
    case MergeKind::Base:
        return palette.color(QPalette::Base);
    case MergeKind::OneMod:
        hue = QColor(0x3d, 0x7e, 0xd8);
        break;
    case MergeKind::Agreeing:
        hue = QColor(0x2e, 0xa0, 0x4f);
        break;
    case MergeKind::Conflict:
        hue = QColor(0xd8, 0x3a, 0x2e);
        break;
    case MergeKind::Added:
        hue = QColor(0x9b, 0x59, 0xd0);
        break;
    case MergeKind::Dropped:
        hue = palette.color(QPalette::Mid);
        break;
    }
    const QColor base = palette.color(QPalette::Base);
    // An open conflict gets the stronger tint. On a white base a conflict's red comes to about
    // (243, 196, 192) at 0.3 and (234, 147, 140) at 0.55.
    const double share = unsettled ? 0.55 : 0.3;
    return QColor::fromRgbF(float(base.redF() * (1 - share) + hue.redF() * share),
                            float(base.greenF() * (1 - share) + hue.greenF() * share),
                            float(base.blueF() * (1 - share) + hue.blueF() * share));
}

} // namespace quillmoor
