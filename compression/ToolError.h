/*
 * Defines the tool's failure reasons and the table that turns each into its message. Code passes
 * the enum value around and looks up the text only when it has to be shown.
 */
#pragma once

#include <array>
#include <string_view>

namespace quillmoor::zlibtool {

// Every way a run can fail; each has exactly one line of text for stderr.
enum class ToolError {
    None,
    EmptyInput,
    UnrecognisedInput,
    // The magic is there but fewer than 16 bytes are, for example an input of 10.
    HeaderTruncated,
    ClaimAboveLimit,
    StreamDamaged,
    StreamEndsEarly,
    StreamLongerThanHeader,
    // Covers both directions: with a header claiming 100 bytes, a stream that gives 99 or one that
    // goes past 100 ends here. Going past the limit without a header gives ExpandedAboveLimit.
    ExpandedLengthDiffers,
    ExpandedAboveLimit,
    InputTooLarge,
    CannotReadInput,
    CannotRemoveOldOutput,
    CannotWriteOutput,
    CompressionFailed,
    InflaterFailed,
    OutOfMemory,
    UnexpectedFailure,
};

struct ToolErrorText
{
    ToolError error = ToolError::None;
    std::string_view text;
};

// A new enumerator needs an entry here and a larger count. Too many entries do not compile, but a
// forgotten one does, and that error then reads "unknown error".
inline constexpr std::array<ToolErrorText, 18> ToolErrorTexts{{
    {ToolError::None, "no error"},
    {ToolError::EmptyInput, "the input file is empty"},
    {ToolError::UnrecognisedInput, "the input is neither a compressed container nor a zlib stream"},
    {ToolError::HeaderTruncated, "the input ends inside its 16-byte container header"},
    {ToolError::ClaimAboveLimit, "the header claims an expanded size above the 64 MiB limit"},
    {ToolError::StreamDamaged, "the zlib stream is damaged"},
    {ToolError::StreamEndsEarly, "the zlib stream ends early"},
    {ToolError::StreamLongerThanHeader, "the zlib stream is longer than the header says"},
    {ToolError::ExpandedLengthDiffers, "the expanded length differs from the header"},
    {ToolError::ExpandedAboveLimit, "the expanded data exceeds the 64 MiB limit"},
    {ToolError::InputTooLarge, "the input file is too large"},
    {ToolError::CannotReadInput, "cannot read the input file"},
    {ToolError::CannotRemoveOldOutput, "cannot remove the old output file"},
    {ToolError::CannotWriteOutput, "cannot write the output file"},
    {ToolError::CompressionFailed, "compression failed"},
    {ToolError::InflaterFailed, "the zlib inflater failed"},
    {ToolError::OutOfMemory, "not enough memory"},
    {ToolError::UnexpectedFailure, "unexpected failure"},
}};

// Returns the error's line of text; an unknown value gives "unknown error".
constexpr std::string_view toolErrorText(ToolError error)
{
    // Matches by value, not by position, so the table's order need not follow the enum's.
    for (const auto &entry : ToolErrorTexts) {
        if (entry.error == error)
            return entry.text;
    }
    return "unknown error";
}

} // namespace quillmoor::zlibtool
