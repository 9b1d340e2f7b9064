#pragma once

#include <QString>

#include <system_error>

namespace quillmoor {

// The system's words for why a file could not be used, as Qt text: on
// Windows core gives them in UTF-8 (Windows' own, in the user's language),
// elsewhere the C library gives them in the locale's encoding.
inline QString systemReasonText(const std::error_code &reason)
{
#ifdef Q_OS_WIN
    return QString::fromStdString(reason.message());
#else
    return QString::fromLocal8Bit(reason.message());
#endif
}

} // namespace quillmoor
