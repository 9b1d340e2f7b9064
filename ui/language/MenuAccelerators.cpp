#include "MenuAccelerators.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace quillmoor::MenuAccelerators {

namespace {

// The letters and digits of `text` that no other entry has taken, in
// their order.
QList<QChar> freeKeys(const QString &text, const QSet<QChar> &taken)
{
    QList<QChar> keys;
    for (const QChar c : text) {
        const QChar key = c.toLower();
        if (c.isLetterOrNumber() && !taken.contains(key) && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

// Tries to give entry `i` a key, moving the entries that hold one it can
// take to another of theirs (a matching: entries as alike as "Field 10"
// and "Field 11" each get one if any way gives them all one).
bool place(qsizetype i, const QList<QList<QChar>> &keys, QHash<QChar, qsizetype> &holder, QSet<QChar> &tried)
{
    for (const QChar key : keys[i]) {
        if (tried.contains(key))
            continue;
        tried.insert(key);
        const auto held = holder.constFind(key);
        if (held == holder.cend() || place(*held, keys, holder, tried)) {
            holder.insert(key, i);
            return true;
        }
    }
    return false;
}

void assign(QMenu *menu)
{
    QSet<QChar> taken;
    QList<QAction *> without;
    for (QAction *entry : menu->actions()) {
        if (entry->isSeparator())
            continue;
        const QChar key = of(entry->text());
        if (key.isNull())
            without.append(entry);
        else
            taken.insert(key);
    }
    QList<QList<QChar>> keys;
    for (const QAction *entry : without)
        keys.append(freeKeys(entry->text(), taken));
    QHash<QChar, qsizetype> holder;
    for (qsizetype i = 0; i < without.size(); ++i) {
        QSet<QChar> tried;
        place(i, keys, holder, tried);
    }
    for (auto held = holder.cbegin(); held != holder.cend(); ++held) {
        QAction *entry = without[held.value()];
        QString text = entry->text();
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (text.at(at).toLower() == held.key()) {
                text.insert(at, QLatin1Char('&'));
                break;
            }
        }
        entry->setText(text);
    }
}

} // namespace

QChar of(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i; // "&&"
    }
    return {};
}

QString plain(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i; // the mark, or the first of "&&"
        result.append(text.at(i));
    }
    return result;
}

void keep(QMenu *menu)
{
    assign(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { assign(menu); });
    for (QAction *entry : menu->actions()) {
        if (entry->menu())
            keep(entry->menu());
    }
}

void keep(QMenuBar *bar)
{
    for (QAction *entry : bar->actions()) {
        if (entry->menu())
            keep(entry->menu());
    }
}

} // namespace quillmoor::MenuAccelerators
