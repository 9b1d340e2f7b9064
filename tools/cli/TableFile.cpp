/*
 * Carries a relink table from file to records and back. Reading tells the form from the first
 * bytes, expands the contents if they are compressed and decodes the records, keeping the form and
 * the container's flags in the TableFile. Encoding uses these to rebuild the same form around new
 * records, and replaceFile then puts the bytes on disk. Failures come back as text for the user,
 * not as exceptions of this code's own.
 */
#include "TableFile.h"

#include "AtomicFileOutput.h"
#include "CoreReasons.h"
#include "Compressor.h"
#include "Expander.h"
#include "FileInput.h"
#include "LeftoverFiles.h"
#include "LittleEndian.h"
#include "RelinkCodec.h"
#include "ToolLimits.h"
#include "VisibleText.h"

#include <algorithm>

namespace quillmoor::cli {

namespace {

using namespace zlibtool;

// The size is tested first because the signature read takes four bytes.
bool looksExpanded(const std::vector<std::uint8_t> &bytes)
{
    return bytes.size() >= 4 && readInt32LE(bytes.data()) == relink::SignatureA;
}

} // namespace

// Looks at the beginning only, so a match does not promise that decodeTableFile will accept the
// contents.
bool looksLikeTable(const std::vector<std::uint8_t> &bytes)
{
    return ContainerHeader::hasMagic(bytes) || hasZlibStreamHeader(bytes) || looksExpanded(bytes);
}

TableRead readTableFile(const std::string &name)
{
    std::vector<std::uint8_t> bytes;
    const ToolFailure failure = readInputFile(pathFromArgument(name), MaxCompressedInputSize, bytes);
    if (failure.failed())
        return {std::nullopt, toolFailureText(failure)};
    return decodeTableFile(name, bytes);
}

TableRead decodeTableFile(const std::string &name, const std::vector<std::uint8_t> &bytes)
{
    std::vector<std::uint8_t> expanded;
    return decodeTableFile(name, bytes, expanded);
}

TableRead decodeTableFile(const std::string &name, const std::vector<std::uint8_t> &bytes,
                          std::vector<std::uint8_t> &expanded)
{
    TableFile file;
    file.name = visibleText(name);
    file.path = pathFromArgument(name);
    // Checked here as well as in readTableFile, since a caller may hand over bytes it got in
    // another way.
    if (bytes.size() > MaxCompressedInputSize)
        return {std::nullopt, std::string(toolErrorText(ToolError::InputTooLarge))};

    // Points at whichever buffer holds the plain table, so that an already expanded file is
    // decoded without a copy.
    const std::vector<std::uint8_t> *table = &bytes;
    if (ContainerHeader::hasMagic(bytes) || hasZlibStreamHeader(bytes)) {
        // Only a container has flags to keep; for the other forms file.flags stays at its default.
        if (const auto header = ContainerHeader::decode(bytes)) {
            file.form = FileForm::Container;
            file.flags = header->flags;
        } else {
            file.form = FileForm::ZlibStream;
        }
        if (const ToolError error = expandCompressed(bytes, expanded); error != ToolError::None)
            return {std::nullopt, std::string(toolErrorText(error))};
        table = &expanded;
    } else if (looksExpanded(bytes)) {
        file.form = FileForm::Expanded;
        // This form skips expandCompressed, so the limit on a table's expanded size is applied
        // here.
        if (bytes.size() > MaxExpandedSize)
            return {std::nullopt, std::string(toolErrorText(ToolError::InputTooLarge))};
    } else {
        return {std::nullopt, std::string(toolErrorText(bytes.empty() ? ToolError::EmptyInput
                                                                      : ToolError::UnrecognisedInput))};
    }

    if (const LoadError error = decodeRelinkTable(*table, file.records); error != LoadError::None)
        return {std::nullopt, std::string(describe(error))};
    // A table may hold fewer bytes than a header: they read as zeros.
    std::uint8_t header[relink::HeaderSize] = {};
    // Copies no more than the table has: if it is 4 bytes shorter than HeaderSize, the last 4
    // bytes of `header` stay zero.
    std::copy_n(table->begin(), std::min(table->size(), relink::HeaderSize), header);
    file.header = relink::decodeHeader(header);
    return {std::move(file), {}};
}

std::optional<std::string> encodeTableFile(const TableFile &file, const std::vector<RelinkRecord> &records,
                                           std::vector<std::uint8_t> &bytes)
{
    // Built from `records` alone: file.records and file.header are not consulted, so a caller
    // passes the full list and not just the changed ones.
    std::vector<std::uint8_t> plain = encodeRelinkTable(records);
    ToolError error = ToolError::None;
    switch (file.form) {
    case FileForm::Container: error = compressToContainer(plain, bytes, file.flags); break;
    case FileForm::ZlibStream: error = compressToStream(plain, bytes); break;
    case FileForm::Expanded:
        // What the tool could not compress again is refused here as well.
        error = plain.size() > MaxPlainInputSize ? ToolError::InputTooLarge : ToolError::None;
        bytes = std::move(plain);
        break;
    }
    // `bytes` may already have been filled when an error is returned, as with an expanded table
    // over the limit, so it is to be used only after nullopt.
    if (error != ToolError::None)
        return std::string(toolErrorText(error));
    return std::nullopt;
}

std::optional<std::string> replaceFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    // Named for this process, so that a later run can remove what a killed
    // one left; synced, with its folder, before the call returns.
    const AtomicWriteOptions options{temporaryFilePrefix(), true, true};
    const ToolFailure failure = writeFileAtomically(path, bytes, options);
    if (failure.failed())
        return toolFailureText(failure);
    return std::nullopt;
}

} // namespace quillmoor::cli
