#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

// A reader of comma-separated text as spreadsheets write it: RFC 4180
// quoting (a cell in double quotes may hold separators, quotes written
// twice and line breaks), UTF-8 with or without a byte-order mark, lines
// ending in CR LF, LF or a lone CR, and a comma or a semicolon between
// cells, whichever comes first outside quotes on the first line (a comma
// when that line has neither). Blanks before an opening or after a closing
// quote are allowed; a quote inside an unquoted cell or text after a closing
// quote is not. Empty lines are skipped. Cells are given as written, blanks
// included; the reader does not decode or check the UTF-8.

struct CsvRow
{
    std::size_t line = 0; // 1-based line on which the row starts
    std::vector<std::string> cells;
};

struct CsvError
{
    std::size_t line = 0;
    std::string reason; // one line, lower case, no full stop
    // The reason's English pattern and what fills it in, for a caller that
    // says it in another language: %1, %2... stand for `arguments` (cells
    // as quoted, column names), %n for `count`. Empty where the reason has
    // nothing filled in, such as one made without csvError().
    std::string_view pattern;
    std::vector<std::string> arguments;
    long long count = 0;
};

// A reason filled in from its pattern, as CsvError describes it.
CsvError csvError(std::size_t line, std::string_view pattern, std::vector<std::string> arguments = {},
                  long long count = 0);
// `pattern` with %1, %2... replaced by `arguments` and %n by `count`.
std::string filledIn(std::string_view pattern, const std::vector<std::string> &arguments, long long count = 0);

struct CsvText
{
    char separator = ',';
    std::vector<CsvRow> rows; // the header row first
    std::optional<CsvError> error;
};

// Reads every row; stops at the first fault, naming its line.
CsvText readCsv(std::string_view text);

} // namespace quillmoor
