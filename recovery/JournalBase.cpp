#include "JournalBase.h"

#include "RelinkCodec.h"
#include "RelinkDocument.h"

#include <QCryptographicHash>

#include <zlib.h>

namespace quillmoor {

namespace {

// Records handed to the packing thread at a time: a slice of under a
// megabyte, packed in about a millisecond.
constexpr std::int32_t SliceRecords = 16 * 1024;
constexpr std::size_t BlockBytes = 256 * 1024;

} // namespace

// Deflates the table's bytes as they come, and takes their digest.
class JournalBase::Packer
{
public:
    explicit Packer(std::uint32_t count) : m_hash(QCryptographicHash::Sha256)
    {
        deflateInit(&m_stream, Z_BEST_SPEED);
        std::uint8_t header[relink::HeaderSize];
        relink::encodeHeader(relink::headerFor(std::int32_t(count)), header);
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(header), qsizetype(sizeof header)));
    }
    ~Packer() { deflateEnd(&m_stream); }
    Packer(const Packer &) = delete;
    Packer &operator=(const Packer &) = delete;

    void add(const std::vector<std::uint8_t> &bytes)
    {
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        run(bytes, Z_NO_FLUSH);
    }

    void finish(Packed &packed)
    {
        run({}, Z_FINISH);
        packed.table = std::move(m_packed);
        const QByteArray digest = m_hash.result();
        packed.checksum.assign(digest.begin(), digest.end());
    }

private:
    void run(const std::vector<std::uint8_t> &bytes, int flush)
    {
        m_stream.next_in = const_cast<Bytef *>(bytes.data());
        m_stream.avail_in = uInt(bytes.size());
        int status = Z_OK;
        do {
            if (m_packed.empty() || m_packed.back().size() == BlockBytes) {
                m_packed.emplace_back();
                m_packed.back().reserve(BlockBytes);
            }
            std::vector<std::uint8_t> &block = m_packed.back();
            const std::size_t at = block.size();
            block.resize(BlockBytes);
            m_stream.next_out = block.data() + at;
            m_stream.avail_out = uInt(BlockBytes - at);
            status = deflate(&m_stream, flush);
            block.resize(BlockBytes - m_stream.avail_out);
        } while (m_stream.avail_in > 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    }

    z_stream m_stream{};
    QCryptographicHash m_hash;
    std::vector<std::vector<std::uint8_t>> m_packed;
};

JournalBase::JournalBase(const RelinkDocument &document) : m_document(document)
{
    m_pool.setMaxThreadCount(1);
}

JournalBase::~JournalBase()
{
    m_pool.waitForDone();
}

void JournalBase::restart()
{
    m_pool.waitForDone();
    ++m_round;
    m_ready = false;
    m_packed = {};
    m_count = m_document.fileState() == RelinkDocument::FileState::Loaded ? m_document.savedCount() : 0;
    m_next = 0;
    m_packer = std::make_unique<Packer>(std::uint32_t(m_count));
    handOver();
}

const JournalBase::Packed &JournalBase::take()
{
    if (!m_ready) {
        m_pool.waitForDone();
        if (!m_packer)
            restart();
        m_pool.waitForDone();
        while (m_next < m_count)
            m_packer->add(nextSlice());
        finish();
    }
    return m_packed;
}

void JournalBase::release()
{
    m_pool.waitForDone();
    ++m_round;
    m_ready = false;
    m_packed = {};
    m_packer.reset();
}

void JournalBase::handOver()
{
    if (m_next >= m_count) {
        finish();
        return;
    }
    // The slice is read here, where the table changes; the task, and the
    // next slice once it is done, follow one another.
    auto slice = std::make_shared<std::vector<std::uint8_t>>(nextSlice());
    const std::uint64_t round = m_round;
    m_pool.start([this, slice, round] {
        m_packer->add(*slice);
        QMetaObject::invokeMethod(this, [this, round] {
            if (round == m_round && !m_ready)
                handOver();
        }, Qt::QueuedConnection);
    });
}

std::vector<std::uint8_t> JournalBase::nextSlice()
{
    const std::int32_t end = std::min(m_count, m_next + SliceRecords);
    std::vector<std::uint8_t> bytes(std::size_t(end - m_next) * relink::RecordSize);
    std::uint8_t *at = bytes.data();
    for (; m_next < end; ++m_next, at += relink::RecordSize)
        relink::encodeRecord(m_document.savedRecord(m_next), at);
    return bytes;
}

void JournalBase::finish()
{
    m_packed.count = std::uint32_t(m_count);
    m_packer->finish(m_packed);
    m_packer.reset();
    m_ready = true;
    emit ready();
}

} // namespace quillmoor
