/*
 * Keeps a relink table in one vector and moves it between disk, field reads and edits. Wczytaj
 * checks header and size before it fills the vector, and its failures go through fail(), which
 * stores the reason and may empty the table. The getters and Zmien_Dane reach a record through
 * ClampIndex, while setRecord takes exact positions only. m_loaded holds back reads, appends and
 * saves until Wczytaj has found something at its path or setRecords has been called.
 */
#include "Baza.h"

#include "NumberText.h"
#include "ReadOnlyFile.h"
#include "RelinkHeaderCheck.h"
#include "TeamListHost.h"

#include <bit>
#include <fstream>
#include <limits>
#include <memory>
#include <utility>

namespace quillmoor {

// The host is not owned: it must outlive the calls that use it.
Baza::Baza(TeamListHost *host) : m_host(host) {}

std::int32_t Baza::Count() const
{
    return static_cast<std::int32_t>(m_records.size());
}

// With three records, -4 gives 0 and 7 gives 2. Callers must test for -1 before they index the
// vector.
std::int32_t Baza::ClampIndex(std::int32_t Index) const
{
    if (!m_loaded || Count() == 0)
        return -1;
    if (Index < 0)
        return 0;
    return Index > Count() - 1 ? Count() - 1 : Index;
}

// Field is deduced from the member pointer, so the 16-bit and 32-bit getters share this body.
template <class Field>
Field Baza::field(std::int32_t Index, Field RelinkRecord::*member) const
{
    const std::int32_t i = ClampIndex(Index);
    return i < 0 ? Field(0) : m_records[static_cast<std::size_t>(i)].*member;
}

// A 0 from a getter may be a stored 0 or stand for an empty table; Count() tells them apart.
std::int16_t Baza::Get_ID(std::int32_t Index) const { return field(Index, &RelinkRecord::ID); }
std::int16_t Baza::Get_Pole(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole); }
std::int16_t Baza::Get_FirstValue(std::int32_t Index) const { return field(Index, &RelinkRecord::FirstValue); }
std::int16_t Baza::Get_Pole2(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole2); }
std::int16_t Baza::Get_TwoValue(std::int32_t Index) const { return field(Index, &RelinkRecord::TwoValue); }
std::int16_t Baza::Get_Pole3(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole3); }
std::int16_t Baza::Get_ThreeValue(std::int32_t Index) const { return field(Index, &RelinkRecord::ThreeValue); }
std::int16_t Baza::Get_Pole4(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole4); }
std::int32_t Baza::Get_Pole5(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole5); }
std::int32_t Baza::Get_Pole6(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole6); }
std::int32_t Baza::Get_Pole7(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole7); }
std::int32_t Baza::Get_Pole8(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole8); }
std::int32_t Baza::Get_Pole9(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole9); }
std::int32_t Baza::Get_Pole10(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole10); }
std::int32_t Baza::Get_Pole11(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole11); }
std::int32_t Baza::Get_Pole12(std::int32_t Index) const { return field(Index, &RelinkRecord::Pole12); }

// An index past the end is not refused: with three records, 9 edits the last one. The function
// edit() in PatchPlan.cpp applies the same rule to a bare record, so the two must change together.
bool Baza::Zmien_Dane(std::int32_t Index, std::int16_t Pole, std::int16_t FirstValue,
                      std::int16_t TwoValue)
{
    const std::int32_t i = ClampIndex(Index);
    if (i < 0)
        return false;
    RelinkRecord &record = m_records[static_cast<std::size_t>(i)];
    record.Pole = Pole;
    record.FirstValue = FirstValue;
    record.TwoValue = TwoValue;
    record.ThreeValue = FirstValue;
    return true;
}

std::int16_t Baza::Dodaj_Nowy()
{
    if (!m_loaded || Count() == 0 || !m_host)
        return 0;
    const auto typed = parseNumber(m_host->newIdText());
    if (!typed)
        return 0;
    // The typed number less one, rounded: so 2.5 gives 3 and 1.5 gives 1.
    const auto a = roundToInt16(*typed - 1.0);
    // The largest value is refused because adding one would leave the 16-bit range: 32768 typed
    // gives 32767 here and is turned down. A typed 0 gives -1 and is refused too.
    if (!a || *a < 0 || *a == std::numeric_limits<std::int16_t>::max())
        return 0;
    return appendRecord(static_cast<std::int16_t>(*a + 1));
}

// 0 can mean refusal because canAppend never accepts it as an ID. An ID already in the table is
// not looked for, so duplicates are possible.
std::int16_t Baza::appendRecord(std::int16_t id)
{
    if (!canAppend(id))
        return 0;
    RelinkRecord record;
    record.ID = id;
    m_records.push_back(record);
    return record.ID;
}

bool Baza::removeLastRecord()
{
    // One record has to stay: with none, canAppend would refuse every ID and Zapisz would write
    // nothing.
    if (m_records.size() <= 1)
        return false;
    m_records.pop_back();
    return true;
}

// Copies all fields, so ThreeValue may differ from FirstValue afterwards, unlike after Zmien_Dane.
bool Baza::setRecord(std::int32_t Index, const RelinkRecord &record)
{
    if (Index < 0 || Index >= Count())
        return false;
    m_records[static_cast<std::size_t>(Index)] = record;
    return true;
}

void Baza::setRecords(std::vector<RelinkRecord> records)
{
    // Without this flag a table that never came from a file could be neither read, extended nor
    // saved.
    m_loaded = true;
    m_records = std::move(records);
}

bool Baza::File_Exists(const std::filesystem::path &Str_Path) const
{
    if (Str_Path.empty())
        return false;
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing. The error_code overload reports trouble without throwing.
    const auto status = std::filesystem::symlink_status(Str_Path, error);
    return !error && std::filesystem::exists(status);
}

// Returns false so that a load step can record its reason and leave in one statement.
bool Baza::fail(LoadError error)
{
    m_lastLoadError = error;
    // Whatever was read before the failure goes: a later save must never
    // write a partly read table.
    if (error != LoadError::NotFound)
        m_records.clear();
    return false;
}

bool Baza::Wczytaj(const std::filesystem::path &Str_Path)
{
    // The new path is kept even when the load then fails.
    if (!Str_Path.empty())
        m_path = Str_Path;
    if (!File_Exists(m_path))
        return fail(LoadError::NotFound);

    // From here on the old table is gone; the existence test had to come first for it to survive a
    // wrong path.
    m_records.clear();
    m_loaded = true;

    ReadOnlyFile file(m_path);
    if (!file.isOpen())
        return fail(LoadError::CannotOpen);

    // A file shorter than a header is tested as if zero-filled: some test
    // then fails, as it would for any other non-table.
    std::uint8_t headerBytes[relink::HeaderSize] = {};
    const long long headerRead = file.read(headerBytes, relink::HeaderSize);
    if (headerRead < 0)
        return fail(LoadError::ReadFailed);
    const RelinkHeader header = relink::decodeHeader(headerBytes);
    if (const LoadError error = checkRelinkHeader(header); error != LoadError::None)
        return fail(error);

    // The number of records follows from DataSize, and the size test and the resize below both
    // rest on it.
    const std::int64_t count = relinkRecordCountFor(header.DataSize);
    if (count <= 0)
        return fail(LoadError::NoRecords);
    const std::uint64_t recordBytes = std::uint64_t(count) * relink::RecordSize;
    // The first test keeps the subtraction from going below zero. Both come before the resize, so
    // a header that declares more than the file holds causes no large allocation.
    if (file.size() < relink::HeaderSize || file.size() - relink::HeaderSize < recordBytes)
        return fail(LoadError::Truncated);

    // The records are read straight into the table, which holds them in the
    // file's own layout: no buffer, no second copy. Bytes after the last
    // record are ignored.
    m_records.resize(static_cast<std::size_t>(count));
    // A short read counts as a failure too, and fail() then drops the partly filled table.
    if (file.read(m_records.data(), static_cast<std::size_t>(recordBytes)) != static_cast<long long>(recordBytes))
        return fail(LoadError::ReadFailed);
    relink::decodeRecordsInPlace(m_records);
    m_lastLoadError = LoadError::None;
    return true;
}

bool Baza::Zapisz(const std::filesystem::path &Str_Path)
{
    if (!m_loaded || m_records.empty())
        return false;
    const std::filesystem::path &target = Str_Path.empty() ? m_path : Str_Path;

    std::error_code error;
    // This must precede the open, which truncates the target. An error from is_directory is
    // ignored, since the open then decides.
    if (target.empty() || std::filesystem::is_directory(target, error))
        return false;
    // Truncating on open drops the tail of a longer old file.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    if constexpr (std::endian::native == std::endian::little) {
        // The records in memory are the file's bytes already: they are
        // written from the table itself, after the header, with no copy.
        std::uint8_t header[relink::HeaderSize];
        relink::encodeHeader(relink::headerFor(Count()), header);
        file.write(reinterpret_cast<const char *>(header), std::streamsize(relink::HeaderSize));
        file.write(reinterpret_cast<const char *>(m_records.data()),
                   std::streamsize(m_records.size() * relink::RecordSize));
    } else {
        // The whole file in one buffer; every byte of it is encoded, so it
        // is not zero-filled first.
        const std::size_t size = relink::fileSizeFor(m_records.size());
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        relink::encodeTable(m_records, buffer.get());
        file.write(reinterpret_cast<const char *>(buffer.get()), std::streamsize(size));
    }
    // Closing flushes what is still buffered, so a full disk may show only now; the result has to
    // be read after it.
    file.close();
    return !file.fail();
}

} // namespace quillmoor
