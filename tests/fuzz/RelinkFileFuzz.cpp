// The relink file loader on arbitrary bytes, and the reader of users' files
// on the same file: it gives the file's bytes exactly up to its bound, and
// past that nothing. Whatever Wczytaj accepts,
// Zapisz writes as a well-formed table holding the same record bytes, and
// Wczytaj reads that back to the same records. Whatever it refuses leaves
// the table empty and unsaveable.

#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "Baza.h"
#include "LoadError.h"
#include "UserFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using quillmoor::Baza;
using quillmoor::LoadError;
using quillmoor::fuzz::require;
using quillmoor::fuzz::ScratchFolder;
using quillmoor::fuzz::writeFile;

constexpr std::size_t HeaderSize = 36;
constexpr std::size_t RecordSize = 48;
constexpr std::size_t DataSizeOffset = 12;
constexpr std::int32_t CanonicalHeader[] = {1, 8, 32, 0 /* DataSize */, -16, 0, 0, 0, 0 /* RecordCount */};
constexpr std::size_t DataSizeField = 3;
constexpr std::size_t RecordCountField = 8;

std::int32_t readInt32(const std::uint8_t *bytes)
{
    return static_cast<std::int32_t>(std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8)
                                     | (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24));
}

std::vector<std::uint8_t> readFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ScratchFolder scratch;
    const auto input = scratch.folder / "input.unzlib";
    const auto saved = scratch.folder / "saved.unzlib";
    writeFile(input, data, size);

    // A bound below, at and above the size, picked by the input itself.
    const std::size_t bound = size == 0 ? 0 : size - 1 + data[0] % 3;
    const quillmoor::UserFileRead read = quillmoor::readUserFile(input, bound);
    require(!read.error, "a regular file is read");
    require(read.tooLarge == (size > bound), "the bound counts the bytes");
    require(read.tooLarge ? read.bytes.empty() : std::equal(read.bytes.begin(), read.bytes.end(), data, data + size),
            "the bytes read are the file's");

    Baza table;
    if (!table.Wczytaj(input)) {
        require(table.LastLoadError() != LoadError::None, "a refused load says why");
        require(table.Count() == 0, "a refused load leaves the table empty");
        require(!table.Zapisz(saved), "an empty table is never saved");
        return 0;
    }
    require(table.LastLoadError() == LoadError::None, "a load that succeeds reports no error");
    require(size >= HeaderSize, "a load never succeeds without a whole header");

    // The count comes from DataSize alone, rounded half to even.
    const std::int32_t dataSize = readInt32(data + DataSizeOffset);
    const double expectedCount = std::nearbyint(double(dataSize) / double(RecordSize));
    const auto count = static_cast<std::size_t>(table.Count());
    require(count >= 1 && double(count) == expectedCount, "the record count is DataSize / 48, rounded");
    const std::size_t recordBytes = count * RecordSize;
    require(size - HeaderSize >= recordBytes, "a load never succeeds on a file shorter than its records");
    const std::vector<quillmoor::RelinkRecord> records = table.Records();

    require(table.Zapisz(saved), "a loaded table can be saved");
    const std::vector<std::uint8_t> written = readFile(saved);
    require(written.size() == HeaderSize + recordBytes, "a saved file is exactly 36 + 48 n bytes");
    for (std::size_t field = 0; field < std::size(CanonicalHeader); ++field) {
        std::int32_t expected = CanonicalHeader[field];
        if (field == DataSizeField)
            expected = static_cast<std::int32_t>(recordBytes + 4);
        if (field == RecordCountField)
            expected = static_cast<std::int32_t>(count);
        require(readInt32(written.data() + 4 * field) == expected, "a saved header is well formed");
    }
    require(std::equal(written.begin() + HeaderSize, written.end(), data + HeaderSize),
            "every record's bytes are written back as they were read");

    Baza reloaded;
    require(reloaded.Wczytaj(saved), "a saved table loads again");
    require(reloaded.Records() == records, "a saved table reloads to the same records");

    return 0;
}
