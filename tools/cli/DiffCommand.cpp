/*
 * Pairs the records of two relink tables by position, not by id, and prints one line for each
 * field in which a pair differs. runDiff reads both tables, gathers the lines in one string with
 * the help of compareFields, and takes its exit code from whether that string stayed empty.
 */
#include "CliExit.h"
#include "Commands.h"
#include "Messages.h"
#include "RecordText.h"
#include "TableFile.h"

#include <string_view>

namespace quillmoor::cli {

namespace {

// Every field that differs, in file order, by its CSV name.
void compareFields(const std::string &label, const RelinkRecord &a, const RelinkRecord &b, std::string &text)
{
    for (const std::size_t i : FieldsInFileOrder) {
        const RecordField &field = RecordFields[i];
        const std::int32_t before = valueOf(a, field);
        const std::int32_t after = valueOf(b, field);
        if (before != after) {
            text += label + ": " + std::string(field.csvName) + " " + std::to_string(before) + " -> "
                  + std::to_string(after) + "\n";
        }
    }
}

} // namespace

int runDiff(const std::string &nameA, const std::string &nameB, const Output &output)
{
    const TableRead a = readTableFile(nameA);
    const TableRead b = readTableFile(nameB);
    // Both reads are checked before returning, so that two unreadable files are both reported in
    // one run.
    if (!a.file)
        reportFileError(output.errors, nameA, a.reason);
    if (!b.file)
        reportFileError(output.errors, nameB, b.reason);
    if (!a.file || !b.file)
        return ExitFailure;

    const auto &recordsA = a.file->records;
    const auto &recordsB = b.file->records;
    std::string text;
    for (std::size_t i = 0; i < std::max(recordsA.size(), recordsB.size()); ++i) {
        // The longer table's surplus gets one line per record, without its fields: with 3 records
        // in A and 5 in B, indexes 3 and 4 are only in B.
        if (i >= recordsA.size()) {
            text += recordLabel(i, recordsB[i]) + ": only in " + nameB + "\n";
        } else if (i >= recordsB.size()) {
            text += recordLabel(i, recordsA[i]) + ": only in " + nameA + "\n";
        } else if (recordsA[i] != recordsB[i]) {
            const std::string label = recordLabel(i, recordsA[i]);
            compareFields(label, recordsA[i], recordsB[i], text);
        }
    }
    output.out << text << std::flush;
    return text.empty() ? ExitSuccess : ExitFailure;
}

} // namespace quillmoor::cli
