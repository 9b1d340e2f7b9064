#include "TeamNames.h"

#include "RelinkCsv.h"
#include "TeamTable.h"

#include <QHash>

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

} // namespace

const QString &textFor(std::int16_t id)
{
    static const QString none;
    const auto &names = byId();
    const auto found = names.constFind(id);
    return found == names.constEnd() ? none : *found;
}

void forEach(const std::function<void(std::int16_t id, const QString &text)> &visit)
{
    const auto &names = byId();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        visit(it.key(), it.value());
}

} // namespace quillmoor::TeamNames
