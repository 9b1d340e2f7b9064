/*
 * Turns the state of a SoundNumbers into a summary, a next-free line and a tree of three groups,
 * redone in full when the numbers change or the language does. The group items are made once and
 * stay, while refresh replaces the rows under them. Each row carries its number, and some a record
 * position, as item data, which activated reads back to choose between playing and showing a
 * record. The button and the file drop both end in addRequested, and the button's enabled state
 * governs both.
 */
#include "SoundNumbersView.h"

#include "AddSoundTexts.h"
#include "Retranslation.h"
#include "SoundDrop.h"
#include "SoundNumberText.h"
#include "SoundNumbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillmoor {

namespace {

// Where a row's number is kept, and for a number with no file the first
// record that names it.
constexpr int NumberRole = Qt::UserRole;
constexpr int RecordRole = Qt::UserRole + 1;

// IDs 3, 12 and 40 become "3, 12, 40"; an empty container gives an empty string.
template <class Numbers>
QString idList(const Numbers &ids)
{
    QStringList texts;
    for (const auto id : ids)
        texts.append(QString::number(id));
    return texts.join(QStringLiteral(", "));
}

QString groupTitle(int group)
{
    switch (group) {
    case SoundNumbersView::Unused: return QCoreApplication::translate("Quillmoor", "Files no record uses");
    case SoundNumbersView::Missing: return QCoreApplication::translate("Quillmoor", "Numbers with no file");
    default: return QCoreApplication::translate("Quillmoor", "Numbers two or more teams share");
    }
}

// The team ID of each record position that `uses` mention.
std::vector<std::int16_t> teamsByRecord(const std::vector<sound::SoundUse> &uses)
{
    // Indexed by record position, and grown as higher positions turn up. Positions that are
    // skipped hold 0: uses of records 0 and 2 by teams 5 and 9 give 5, 0, 9.
    std::vector<std::int16_t> teams;
    for (const sound::SoundUse &use : uses) {
        if (use.record < 0)
            continue;
        if (std::size_t(use.record) >= teams.size())
            teams.resize(std::size_t(use.record) + 1);
        // Several uses of one record write to the same slot, and the last one stands.
        teams[std::size_t(use.record)] = use.team;
    }
    return teams;
}

// A file is named as it is on disk; a number with no file as it would be.
QTreeWidgetItem *numberRow(const SoundNumbers &numbers, QTreeWidgetItem *group, int number,
                           const QString &detail = {})
{
    auto *row = new QTreeWidgetItem(group, {numbers.fileNameOf(number), detail});
    row->setData(0, NumberRole, number);
    return row;
}

} // namespace

SoundNumbersView::SoundNumbersView(SoundNumbers &numbers, QWidget *parent)
    : QWidget(parent)
    , m_numbers(numbers)
    , m_summary(new QLabel(this))
    , m_nextFree(new QLabel(this))
    , m_tree(new QTreeWidget(this))
    , m_add(new QPushButton(this))
{
    setObjectName(QStringLiteral("soundNumbers"));
    m_summary->setWordWrap(true);
    m_nextFree->setObjectName(QStringLiteral("nextFreeNumber"));
    m_nextFree->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_tree->setColumnCount(2);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->setUniformRowHeights(true);
    // The groups must be created in the order of the Group enum: group() casts the enum to a
    // top-level index, and refresh hands such an index back to groupTitle().
    for (int group : {Unused, Missing, Shared})
        new QTreeWidgetItem(m_tree, {groupTitle(group)});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(m_nextFree);
    layout->addWidget(m_tree, 1);
    m_add->setObjectName(QStringLiteral("addSound"));
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    connect(m_add, &QPushButton::clicked, this, [this] { emit addRequested({}); });
    // The drop helper is a child of this widget and goes with it. The position doesn't matter
    // here: a sound may land anywhere as long as one may be added at all.
    auto *drop = new SoundDrop(this, [this](const QPoint &) { return m_add->isEnabled(); });
    connect(drop, &SoundDrop::dropped, this, [this](const QString &file) { emit addRequested(file); });

    connect(&m_numbers, &SoundNumbers::changed, this, &SoundNumbersView::refresh);
    connect(m_tree, &QTreeWidget::itemActivated, this, &SoundNumbersView::activated);
    // Every text of the dock follows the language.
    Retranslation::keep(this, [this] {
        // The header labels and the button text are set only here. The summary, the next-free line
        // and the group titles are put together in refresh, so it has to run again for them to
        // change language.
        m_tree->setHeaderLabels({QCoreApplication::translate("Quillmoor", "Sound file"),
                                 QCoreApplication::translate("Quillmoor", "Team IDs")});
        m_add->setText(AddSoundTexts::addEntry());
        refresh();
    });
}

QTreeWidgetItem *SoundNumbersView::group(Group which) const
{
    return m_tree->topLevelItem(int(which));
}

QString SoundNumbersView::summary() const
{
    return m_summary->text();
}

QString SoundNumbersView::nextFreeText() const
{
    return m_nextFree->text();
}

// Safe to repeat at any time, as it keeps nothing from the run before: each text is set or cleared
// and each row is made anew. A selection among the old rows is lost with them.
void SoundNumbersView::refresh()
{
    const QString folder = QDir::toNativeSeparators(m_numbers.folder());
    const bool listed = m_numbers.state() == SoundNumbers::State::Listed;
    // A sound goes into a folder that was listed.
    m_add->setEnabled(listed);
    switch (m_numbers.state()) {
    case SoundNumbers::State::NoFolder:
        m_summary->setText(QCoreApplication::translate("Quillmoor", "No commentary folder is chosen for this file."));
        break;
    case SoundNumbers::State::Listing:
        m_summary->setText(QCoreApplication::translate("Quillmoor", "Listing %1…").arg(folder));
        break;
    case SoundNumbers::State::Listed:
        m_summary->setText(
            QCoreApplication::translate("Quillmoor", "%1: %n sound files", nullptr, int(m_numbers.files().size())).arg(folder));
        break;
    case SoundNumbers::State::FolderMissing:
    case SoundNumbers::State::FolderUnreadable:
        m_summary->setText(m_numbers.problem());
        break;
    }

    const sound::SoundUsage &usage = m_numbers.usage();
    // There may be no free number even in a listed folder, so both are checked before nextFree is
    // read. A number left over from an earlier listing is cleared away as well.
    if (!listed || !usage.nextFree)
        m_nextFree->clear();
    else if (usage.nextFree->exists)
        m_nextFree->setText(QCoreApplication::translate("Quillmoor", "Next free number: %1 (%2 is in the folder, no record uses it)")
                                .arg(usage.nextFree->number)
                                .arg(m_numbers.fileNameOf(usage.nextFree->number)));
    else
        m_nextFree->setText(QCoreApplication::translate("Quillmoor", "Next free number: %1 (no record uses it; the folder has no %2)")
                                .arg(usage.nextFree->number)
                                .arg(soundFileNameOf(usage.nextFree->number)));

    // Painting is held back while rows are removed and added, so that the tree is drawn once at
    // the end. A return added between here and the matching call below would leave the tree
    // frozen.
    m_tree->setUpdatesEnabled(false);
    // takeChildren() detaches the rows without deleting them, so they are deleted here; the group
    // items themselves survive.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        qDeleteAll(m_tree->topLevelItem(i)->takeChildren());
    // Until the folder is listed every number would look missing.
    if (listed) {
        for (int number : usage.unused)
            numberRow(m_numbers, group(Unused), number);
        // The records are positions; the user knows them by their IDs.
        const std::vector<std::int16_t> teams = teamsByRecord(m_numbers.uses());
        // Each position in missing.records has to be one that uses() mentions too, because teams
        // reaches only as far as the highest of those and the index isn't checked.
        for (const sound::MissingSound &missing : usage.missing) {
            std::vector<std::int16_t> ids;
            for (int record : missing.records)
                ids.push_back(teams[std::size_t(record)]);
            // The -1 for a number without records is turned away in activated, which asks for a
            // record only from 0 up.
            numberRow(m_numbers, group(Missing), missing.number, idList(ids))
                ->setData(0, RecordRole, missing.records.empty() ? -1 : missing.records.front());
        }
        for (const sound::SharedSound &shared : usage.shared)
            numberRow(m_numbers, group(Shared), shared.number, idList(shared.teams));
    }
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        // A listed group with three rows reads "Files no record uses (3)". Before that the count
        // is left out, since a 0 would look like a finding.
        item->setText(0, listed ? QStringLiteral("%1 (%2)").arg(groupTitle(i)).arg(item->childCount())
                                 : groupTitle(i));
    }
    m_tree->setUpdatesEnabled(true);
}

// Group titles can be activated too, but hold no number under NumberRole, so they stop at the
// validity check. Whether to play is asked of SoundNumbers at this moment, not read from the group
// the row stands in.
void SoundNumbersView::activated(QTreeWidgetItem *item)
{
    const QVariant number = item ? item->data(0, NumberRole) : QVariant();
    if (!number.isValid())
        return;
    if (m_numbers.hasFile(number.toInt()))
        emit playRequested(number.toInt());
    else if (const QVariant record = item->data(0, RecordRole); record.isValid() && record.toInt() >= 0)
        emit recordRequested(record.toInt());
}

} // namespace quillmoor
