/*
 * Stores settings in a map keyed by the lower-cased name; reading, writing and lookup go through
 * KeyOf, so "Bevel" and "bevel" reach the same entry.
 */
#include "PropertyBag.h"

namespace quillmoor {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values)
{
    // Unlike WriteProperty, this compares nothing with a default. If two names differ only in
    // case, the later value replaces the earlier.
    for (const auto &[name, value] : values)
        m_values[KeyOf(name)] = value;
}

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue) const
{
    const auto found = m_values.find(KeyOf(name));
    return found == m_values.end() ? defaultValue : found->second;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value,
                                const QVariant &defaultValue)
{
    if (value == defaultValue)
        m_values.erase(KeyOf(name));
    else
        m_values[KeyOf(name)] = value;
}

bool PropertyBag::Contains(const QString &name) const
{
    return m_values.count(KeyOf(name)) != 0;
}

QStringList PropertyBag::Keys() const
{
    QStringList keys;
    for (const auto &entry : m_values)
        keys.append(entry.first);
    return keys;
}

} // namespace quillmoor
