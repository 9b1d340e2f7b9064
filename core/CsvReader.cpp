/*
 * Splits CSV text into rows of cells, after a first scan has picked the separator. readCsv() calls
 * Reader::next() until it returns false, which means either the end or a fault; error() tells the
 * two apart. readCell() succeeds only when it stands on a separator, a line end or the end of the
 * text, and readRow() relies on that to choose what to consume.
 */
#include "CsvReader.h"

namespace quillmoor {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char Quote = '"';

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A doubled quote flips `quoted` twice, so it needs no case of its own. In "a;b",c the semicolon
// is inside quotes and the comma is returned.
char separatorOf(std::string_view text)
{
    bool quoted = false;
    for (const char c : text) {
        if (c == Quote)
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            break;
        else if (!quoted && (c == ',' || c == ';'))
            return c;
    }
    return ',';
}

class Reader
{
public:
    Reader(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    // One row into `row`; false at the end of the text or on a fault.
    bool next(CsvRow &row)
    {
        while (!atEnd()) {
            row.line = m_line;
            row.cells.clear();
            if (!readRow(row.cells))
                return false;
            // A blank line reads as one empty cell. A line holding a single space is kept, as its
            // cell is not empty.
            const bool empty = row.cells.size() == 1 && row.cells.front().empty();
            if (!empty)
                return true;
        }
        return false;
    }

    const std::optional<CsvError> &error() const { return m_error; }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return m_text[m_pos]; }

    bool fail(std::size_t line, std::string_view reason)
    {
        m_error = csvError(line, reason);
        return false;
    }

    // Past a line end (CR LF counts once) and counts it.
    void endLine()
    {
        if (peek() == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    bool readRow(std::vector<std::string> &cells)
    {
        for (;;) {
            cells.emplace_back();
            if (!readCell(cells.back()))
                return false;
            if (atEnd())
                return true;
            if (isLineEnd(peek())) {
                endLine();
                return true;
            }
            // The loop then adds another cell even at the end of the text, so "a," gives two
            // cells, the last one empty.
            ++m_pos; // the separator
        }
    }

    bool readCell(std::string &cell)
    {
        std::size_t start = m_pos;
        while (start < m_text.size() && isBlank(m_text[start]))
            ++start;
        if (start < m_text.size() && m_text[start] == Quote) {
            m_pos = start + 1;
            return readQuoted(cell);
        }
        // Starts from m_pos and not `start`, so leading blanks stay in an unquoted cell.
        const std::size_t from = m_pos;
        while (!atEnd() && peek() != m_separator && !isLineEnd(peek())) {
            if (peek() == Quote)
                return fail(m_line, "a quote inside a cell that does not start with one");
            ++m_pos;
        }
        cell.assign(m_text.substr(from, m_pos - from));
        return true;
    }

    bool readQuoted(std::string &cell)
    {
        // m_line moves on over line breaks inside the quotes, so the opening line is kept for the
        // error.
        const std::size_t opened = m_line;
        for (;;) {
            if (atEnd())
                return fail(opened, "a quoted cell is not closed");
            const char c = peek();
            ++m_pos;
            if (c == Quote) {
                if (!atEnd() && peek() == Quote) {
                    cell.push_back(Quote);
                    ++m_pos;
                    continue;
                }
                break;
            }
            // CR LF is counted at its LF and a lone CR at itself, so each break adds one line.
            if (c == '\n' || (c == '\r' && (atEnd() || peek() != '\n')))
                ++m_line;
            cell.push_back(c);
        }
        while (!atEnd() && isBlank(peek()))
            ++m_pos;
        if (!atEnd() && peek() != m_separator && !isLineEnd(peek()))
            return fail(m_line, "text after the closing quote of a cell");
        return true;
    }

    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
    std::optional<CsvError> m_error;
};

} // namespace

std::string filledIn(std::string_view pattern, const std::vector<std::string> &arguments, long long count)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Wraps to a huge value when `next` is below '1', but the digit test comes before its use.
        // "%2" gives index 1; with a single argument it stays in the text as written.
        const std::size_t argument = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            result += arguments[argument];
            ++i;
        } else if (pattern[i] == '%' && next == 'n') {
            result += std::to_string(count);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

CsvError csvError(std::size_t line, std::string_view pattern, std::vector<std::string> arguments, long long count)
{
    std::string reason = filledIn(pattern, arguments, count);
    // `pattern` is kept as a view, so its characters must outlive the error.
    return CsvError{line, std::move(reason), pattern, std::move(arguments), count};
}

CsvText readCsv(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    CsvText result;
    result.separator = separatorOf(text);
    Reader reader(text, result.separator);
    CsvRow row;
    while (reader.next(row))
        result.rows.push_back(std::move(row));
    result.error = reader.error();
    return result;
}

} // namespace quillmoor
