#include "TeamListFile.h"

#include "Windows1250.h"

#include <algorithm>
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
    return readTeamListChecked(path).items;
}

namespace {

bool hasLineLongerThan(std::string_view bytes, std::size_t limit)
{
    std::size_t length = 0;
    for (const char byte : bytes) {
        length = byte == '\r' || byte == '\n' ? 0 : length + 1;
        if (length > limit)
            return true;
    }
    return false;
}

} // namespace

TeamListRead readTeamListChecked(const std::filesystem::path &path)
{
    TeamListRead result;
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return result;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return result;
    // Only what fits under the bound is read: the bound holds even for a file
    // that grows while it is read, or one whose size the system cannot tell.
    // Read in blocks, so that a list of a few KiB fills no buffer of the
    // bound's size. A read error part-way leaves what was read before it.
    constexpr std::size_t BlockSize = 16 * 1024;
    constexpr auto Bound = static_cast<std::size_t>(TeamListLimits::MaxFileSize);
    std::string bytes;
    while (file && bytes.size() <= Bound) {
        const std::size_t had = bytes.size();
        const std::size_t want = std::min(BlockSize, Bound + 1 - had);
        bytes.resize(had + want);
        file.read(bytes.data() + had, static_cast<std::streamsize>(want));
        bytes.resize(had + static_cast<std::size_t>(file.gcount()));
    }
    if (bytes.size() > TeamListLimits::MaxFileSize) {
        result.status = TeamListStatus::TooLarge;
        return result;
    }
    if (hasLineLongerThan(bytes, TeamListLimits::MaxLineLength)) {
        result.status = TeamListStatus::LineTooLong;
        return result;
    }
    result.items = parseTeamList(bytes);
    const bool anyText = std::any_of(result.items.begin(), result.items.end(),
                                     [](const std::u16string &item) { return !item.empty(); });
    result.status = anyText ? TeamListStatus::Read : TeamListStatus::Empty;
    return result;
}

} // namespace quillmoor
