#include "TeamNames.h"

#include "RelinkCsv.h"
#include "TeamTable.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <vector>

namespace quillmoor::TeamNames {

namespace {

const QHash<std::int16_t, QString> &byId()
{
    static const QHash<std::int16_t, QString> names = [] {
        QHash<std::int16_t, QString> result;
        for (const TeamRow &row : TeamTable) {
            if (!result.contains(row.id))
                result.insert(row.id, QString::fromStdString(teamCellFor(row.id)));
        }
        return result;
    }();
    return names;
}

// One place per 16-bit ID, so that a look-up is one array read.
const std::vector<std::uint16_t> &places()
{
    static const std::vector<std::uint16_t> result = [] {
        // In the order of the user's language: accented names among the
        // others, not after Z.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const auto before = [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; };
        const auto &names = byId();
        // The empty text first: the place of every ID without names.
        std::vector<QString> texts{QString()};
        texts.insert(texts.end(), names.cbegin(), names.cend());
        std::sort(texts.begin(), texts.end(), before);
        std::vector<std::uint16_t> byPlace(std::size_t(1) << 16, 0);
        for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
            const auto place = std::lower_bound(texts.cbegin(), texts.cend(), it.value(), before);
            byPlace[std::uint16_t(it.key())] = std::uint16_t(place - texts.cbegin());
        }
        return byPlace;
    }();
    return result;
}

} // namespace

const QString &textFor(std::int16_t id)
{
    static const QString none;
    const auto &names = byId();
    const auto found = names.constFind(id);
    return found == names.constEnd() ? none : *found;
}

int orderOf(std::int16_t id)
{
    return places()[std::uint16_t(id)];
}

void forEach(const std::function<void(std::int16_t id, const QString &text)> &visit)
{
    const auto &names = byId();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        visit(it.key(), it.value());
}

} // namespace quillmoor::TeamNames
