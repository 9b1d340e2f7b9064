#pragma once

#include <QString>

namespace quillmoor {

namespace zlibtool {
enum class ToolError;
}

// A kind of the tool's failures, as the user reads it.
QString toolFailureText(zlibtool::ToolError error);

// What the compression tool wrote on failing, as the user reads it: each
// line of the tool's names a kind of failure (ToolErrorTexts), said here in
// the language in use; the system's reason such a line quotes after the
// kind stays as the system gave it, and so does any line of no known kind.
QString toolReasonText(const QString &toolOutput);

} // namespace quillmoor
