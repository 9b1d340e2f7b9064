#pragma once

#include <QString>

namespace quillmoor {

// The caption's access key, lower-cased, or "" for none. "&" marks the key's
// character and "&&" stands for a literal ampersand.
QString AccessKeyOf(const QString &caption);

} // namespace quillmoor
