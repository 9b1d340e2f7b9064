#pragma once

#include <QString>

#include <optional>

namespace quillmoor {

// The sound number a value box's text names: plain decimal from 0 up to the
// largest sound number; nullopt for an empty, incomplete or negative value.
std::optional<int> soundNumberIn(const QString &text);

// "unnamed_N.adx" for `number`.
QString soundFileNameOf(int number);

} // namespace quillmoor
