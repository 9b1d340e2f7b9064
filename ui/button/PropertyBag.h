#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <utility>

namespace quillmoor {

// Named stored settings of a control. Names are matched without regard to
// letter case; a write keeps only values that differ from their default, so
// that a saved control holds just what was changed.
class PropertyBag
{
public:
    PropertyBag() = default;
    // Stores each value as given, for a host that builds its settings in code.
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values);

    // Returns the stored value, or defaultValue when the name is not stored.
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = {}) const;
    // Stores value under name, or removes the name when value equals
    // defaultValue.
    void WriteProperty(const QString &name, const QVariant &value,
                       const QVariant &defaultValue = {});

    bool Contains(const QString &name) const;
    // The stored names, lower-cased and sorted.
    QStringList Keys() const;

    bool operator==(const PropertyBag &other) const { return m_values == other.m_values; }

private:
    static QString KeyOf(const QString &name) { return name.toLower(); }

    std::map<QString, QVariant> m_values;
};

} // namespace quillmoor
