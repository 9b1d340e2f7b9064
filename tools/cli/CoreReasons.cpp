#include "CoreReasons.h"

namespace quillmoor::cli {

std::string toolFailureText(const zlibtool::ToolFailure &failure)
{
    std::string text(tr(zlibtool::toolErrorText(failure.error)));
    if (!failure.cause)
        return text;
    // The system's words as it gives them; the companion's own reasons
    // (not a file, in use) translated.
    return text + ": " + std::string(tr(zlibtool::causeText(failure.cause)));
}

std::string csvReasonText(const CsvError &error)
{
    if (error.pattern.empty())
        return std::string(tr(error.reason));
    const std::string pattern = error.pattern.find("%n") == std::string_view::npos
                                    ? translate("quillmoor-cli", error.pattern)
                                    : translate("quillmoor-cli", error.pattern, nullptr, error.count);
    return filledIn(pattern, error.arguments, error.count);
}

} // namespace quillmoor::cli
