/*
 * Compares two relink tables record by record and prints one line for each field that differs.
 * runDiff reads both files first, then pairs records by position, and hands pairs that are unequal
 * to compareFields, which walks the two field lists and appends to one shared text. That text is
 * written once at the end, and whether it is empty decides the exit status.
 */
#include "CliExit.h"
#include "Commands.h"
#include "Messages.h"
#include "RecordText.h"
#include "TableFile.h"

#include <array>
#include <string_view>

namespace quillmoor::cli {

namespace {

// Ties a printed name to a pointer to member. It is a template because 16-bit and 32-bit members
// have different pointer types and so need separate arrays.
template <class Int>
struct NamedField
{
    std::string_view name;
    Int RelinkRecord::*member;
};

// Every field of a record; the edited ones by their CSV names, the
// carried-through ones by their own.
constexpr std::array<NamedField<std::int16_t>, 8> Int16Fields{{
    {"id", &RelinkRecord::ID},
    {"status", &RelinkRecord::Pole},
    {"first_sound", &RelinkRecord::FirstValue},
    {"Pole2", &RelinkRecord::Pole2},
    {"second_name_sound", &RelinkRecord::TwoValue},
    {"Pole3", &RelinkRecord::Pole3},
    {"other_sounds_id", &RelinkRecord::ThreeValue},
    {"Pole4", &RelinkRecord::Pole4},
}};
constexpr std::array<NamedField<std::int32_t>, 8> Int32Fields{{
    {"Pole5", &RelinkRecord::Pole5},
    {"Pole6", &RelinkRecord::Pole6},
    {"Pole7", &RelinkRecord::Pole7},
    {"Pole8", &RelinkRecord::Pole8},
    {"Pole9", &RelinkRecord::Pole9},
    {"Pole10", &RelinkRecord::Pole10},
    {"Pole11", &RelinkRecord::Pole11},
    {"Pole12", &RelinkRecord::Pole12},
}};

// Appends one line per unequal field, such as "record 5 (ID 21): status 0 -> 1", and nothing for
// equal ones.
template <class Fields>
void compareFields(const Fields &fields, const std::string &label, const RelinkRecord &a, const RelinkRecord &b,
                   std::string &text)
{
    for (const auto &field : fields) {
        if (a.*field.member != b.*field.member) {
            text += label + ": " + std::string(field.name) + " " + std::to_string(a.*field.member) + " -> "
                  + std::to_string(b.*field.member) + "\n";
        }
    }
}

} // namespace

int runDiff(const std::string &nameA, const std::string &nameB, const Output &output)
{
    const TableRead a = readTableFile(nameA);
    const TableRead b = readTableFile(nameB);
    // Both files are reported before returning, so two bad names show in one run.
    if (!a.file)
        reportFileError(output.errors, nameA, a.reason);
    if (!b.file)
        reportFileError(output.errors, nameB, b.reason);
    if (!a.file || !b.file)
        return ExitFailure;

    const auto &recordsA = a.file->records;
    const auto &recordsB = b.file->records;
    std::string text;
    // The longer table sets the range: with 3 records in A and 5 in B, records 4 and 5 come out as
    // only in B. A record inserted in the middle therefore makes the later pairs differ too.
    for (std::size_t i = 0; i < std::max(recordsA.size(), recordsB.size()); ++i) {
        if (i >= recordsA.size()) {
            text += recordLabel(i, recordsB[i]) + ": only in " + nameB + "\n";
        } else if (i >= recordsB.size()) {
            text += recordLabel(i, recordsA[i]) + ": only in " + nameA + "\n";
        } else if (recordsA[i] != recordsB[i]) {
            // The label carries A's ID, so a changed ID reads "id 21 -> 22" under record ID 21.
            const std::string label = recordLabel(i, recordsA[i]);
            compareFields(Int16Fields, label, recordsA[i], recordsB[i], text);
            compareFields(Int32Fields, label, recordsA[i], recordsB[i], text);
        }
    }
    output.out << text << std::flush;
    return text.empty() ? ExitSuccess : ExitFailure;
}

} // namespace quillmoor::cli
