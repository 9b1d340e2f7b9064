#include "TeamListFile.h"

#include "Windows1250.h"

#include <fstream>
#include <iterator>

namespace quillmoor {

namespace {

bool isBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

bool isLineEnd(char16_t ch)
{
    return ch == u'\r' || ch == u'\n';
}

// Reads one item from `pos` up to and including its delimiter.
class ItemReader
{
public:
    explicit ItemReader(std::u16string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    std::u16string next()
    {
        skipBlanks();
        std::u16string item;
        if (peek() == u'"') {
            ++m_pos;
            const std::size_t close = m_text.find(u'"', m_pos);
            const std::size_t end = close == std::u16string_view::npos ? m_text.size() : close;
            item.assign(m_text.substr(m_pos, end - m_pos));
            m_pos = end == m_text.size() ? end : end + 1;
            // Anything between the closing quote and the delimiter is dropped.
            while (!atEnd() && peek() != u',' && !isLineEnd(peek()))
                ++m_pos;
        } else {
            const std::size_t start = m_pos;
            while (!atEnd() && peek() != u',' && !isLineEnd(peek()))
                ++m_pos;
            std::size_t end = m_pos;
            while (end > start && isBlank(m_text[end - 1]))
                --end;
            item.assign(m_text.substr(start, end - start));
        }
        skipDelimiter();
        return item;
    }

private:
    char16_t peek() const { return atEnd() ? u'\0' : m_text[m_pos]; }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(peek()))
            ++m_pos;
    }

    // A comma, or one line end: CR LF, LF or CR.
    void skipDelimiter()
    {
        if (atEnd())
            return;
        if (peek() == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
    }

    std::u16string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

std::vector<std::u16string> parseTeamList(std::string_view bytes)
{
    const std::u16string text = decodeWindows1250(bytes);
    std::vector<std::u16string> items;
    ItemReader reader(text);
    while (!reader.atEnd())
        items.push_back(reader.next());
    return items;
}

std::filesystem::path teamListPath(const std::filesystem::path &appDir)
{
    return appDir / "cfg" / "Teams.cfg";
}

std::vector<std::u16string> readTeamListFile(const std::filesystem::path &path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return {};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    // A read error part-way leaves what was read before it.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parseTeamList(bytes);
}

} // namespace quillmoor
