#include "RelinkCodec.h"

#include "UserFile.h"

#include "ReadOnlyFile.h"
#include "RelinkHeaderCheck.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>

namespace quillmoor {

namespace {

// The record count the header promises, once the bytes after it are known
// to hold that many records; the reason otherwise.
LoadError recordCountOf(const std::uint8_t (&headerBytes)[relink::HeaderSize], std::uint64_t fileSize,
                        std::size_t &count)
{
    const RelinkHeader header = relink::decodeHeader(headerBytes);
    if (const LoadError error = checkRelinkHeader(header); error != LoadError::None)
        return error;
    const std::int64_t promised = relinkRecordCountFor(header.DataSize);
    if (promised <= 0)
        return LoadError::NoRecords;
    if (fileSize < relink::HeaderSize || (fileSize - relink::HeaderSize) / relink::RecordSize < std::uint64_t(promised))
        return LoadError::Truncated;
    count = static_cast<std::size_t>(promised);
    return LoadError::None;
}

LoadError failed(LoadError error, std::vector<RelinkRecord> &records)
{
    records.clear();
    records.shrink_to_fit();
    return error;
}

} // namespace

LoadError decodeRelinkTable(std::span<const std::uint8_t> bytes, std::vector<RelinkRecord> &records)
{
    records.clear();
    std::uint8_t headerBytes[relink::HeaderSize] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), relink::HeaderSize), headerBytes);
    std::size_t count = 0;
    if (const LoadError error = recordCountOf(headerBytes, bytes.size(), count); error != LoadError::None)
        return failed(error, records);
    records.resize(count);
    std::memcpy(records.data(), bytes.data() + relink::HeaderSize, count * relink::RecordSize);
    relink::decodeRecordsInPlace(records);
    return LoadError::None;
}

LoadError readRelinkFile(const std::filesystem::path &path, std::vector<RelinkRecord> &records)
{
    if (!relinkPathExists(path))
        return LoadError::NotFound;
    records.clear();
    ReadOnlyFile file(path);
    if (!file.isOpen())
        return failed(LoadError::CannotOpen, records);

    // A file shorter than a header is tested as if zero-filled: some test
    // then fails, as it would for any other non-table.
    std::uint8_t headerBytes[relink::HeaderSize] = {};
    if (file.read(headerBytes, relink::HeaderSize) < 0)
        return failed(LoadError::ReadFailed, records);
    std::size_t count = 0;
    if (const LoadError error = recordCountOf(headerBytes, file.size(), count); error != LoadError::None)
        return failed(error, records);

    // The records are read straight into the table, which holds them in the
    // file's own layout: no buffer, no second copy.
    records.resize(count);
    const std::size_t recordBytes = count * relink::RecordSize;
    if (file.read(records.data(), recordBytes) != static_cast<long long>(recordBytes))
        return failed(LoadError::ReadFailed, records);
    relink::decodeRecordsInPlace(records);
    return LoadError::None;
}

std::vector<std::uint8_t> encodeRelinkTable(std::span<const RelinkRecord> records)
{
    std::vector<std::uint8_t> bytes(relink::fileSizeFor(records.size()));
    relink::encodeTable(records, bytes.data());
    return bytes;
}

bool writeRelinkFile(const std::filesystem::path &path, std::span<const RelinkRecord> records)
{
    if (records.empty())
        return false;
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error))
        return false;
    // Truncating on open drops the tail of a longer old file.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    if constexpr (std::endian::native == std::endian::little) {
        // The records in memory are the file's bytes already: they are
        // written from the table itself, after the header, with no copy.
        std::uint8_t header[relink::HeaderSize];
        relink::encodeHeader(relink::headerFor(std::int32_t(records.size())), header);
        file.write(reinterpret_cast<const char *>(header), std::streamsize(relink::HeaderSize));
        file.write(reinterpret_cast<const char *>(records.data()),
                   std::streamsize(records.size() * relink::RecordSize));
    } else {
        // The whole file in one buffer; every byte of it is encoded, so it
        // is not zero-filled first.
        const std::size_t size = relink::fileSizeFor(records.size());
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        relink::encodeTable(records, buffer.get());
        file.write(reinterpret_cast<const char *>(buffer.get()), std::streamsize(size));
    }
    file.close();
    return !file.fail();
}

bool relinkPathExists(const std::filesystem::path &path)
{
    if (path.empty())
        return false;
    // Windows' devices (NUL, CON) are there in every folder, to be told as
    // devices when opened, as a folder is told as one.
    if (isReservedDeviceName(path))
        return true;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    return !error && std::filesystem::exists(status);
}

} // namespace quillmoor
