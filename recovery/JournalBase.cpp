#include "JournalBase.h"

#include "FileIdentity.h"
#include "JournalFiles.h"
#include "RelinkCodec.h"
#include "RelinkDocument.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>

#include <zlib.h>

namespace quillmoor {

namespace {

// Records handed to the packing thread at a time: a slice of under a
// megabyte, packed in about a millisecond.
constexpr std::int32_t SliceRecords = 16 * 1024;
constexpr std::size_t BlockBytes = 256 * 1024;

bool writeAll(QFile &file, const std::vector<std::uint8_t> &bytes)
{
    qint64 done = 0;
    while (done < qint64(bytes.size())) {
        const qint64 now = file.write(reinterpret_cast<const char *>(bytes.data()) + done, qint64(bytes.size()) - done);
        if (now <= 0)
            return false;
        done += now;
    }
    return true;
}

// The journal's start for `header` and `packed` at a new name in `folder`,
// under PreparedSuffix, its lock taken; none when any of it fails (the
// first edit then writes the start itself, and says why it cannot).
std::optional<JournalBase::Prepared> writeAhead(const QString &folder, const journal::Header &header,
                                                const JournalBase::Packed &packed)
{
    JournalFiles::makeFolder(folder);
    JournalBase::Prepared prepared;
    prepared.path = JournalFiles::newJournalPath(folder);
    QString reason;
    prepared.lock = WorkAreaLock::create(prepared.path + QLatin1String(JournalFiles::LockSuffix), reason);
    if (!prepared.lock)
        return std::nullopt;
    QFile file(prepared.path + QLatin1String(JournalFiles::PreparedSuffix));
    bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    if (written) {
        written = writeAll(file, journal::encodeStartBefore(header, packed.count, packed.table));
        for (const std::vector<std::uint8_t> &block : packed.table)
            written = written && writeAll(file, block);
        file.close();
        written = written && file.error() == QFileDevice::NoError;
    }
    if (!written) {
        file.remove();
        return std::nullopt;
    }
    return prepared;
}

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

JournalBase::JournalBase(const RelinkDocument &document, const QString &folder)
    : m_document(document), m_folder(folder)
{
    m_pool.setMaxThreadCount(1);
}

JournalBase::~JournalBase()
{
    m_pool.waitForDone();
    collect();
    dropPrepared();
}

void JournalBase::restart()
{
    release();
    const bool loaded = m_document.fileState() == RelinkDocument::FileState::Loaded;
    m_count = loaded ? m_document.savedCount() : 0;
    m_next = 0;
    m_header.reset();
    // No table: no journal will be written onto it, and no thread is
    // started for it (as at start-up); take() packs the empty table.
    if (!loaded)
        return;
    if (loaded && !m_document.sourcePath().isEmpty()) {
        journal::Header header;
        header.createdMs = QDateTime::currentMSecsSinceEpoch();
        header.sourcePath = m_document.sourcePath().toStdString();
        header.fileName = m_document.fileName().toStdString();
        const FileIdentity identity = FileIdentity::of(m_document.sourcePath());
        header.device = identity.device;
        header.inode = identity.inode;
        header.size = identity.size;
        header.modifiedNs = identity.modifiedNs;
        m_header = std::move(header);
    }
    m_packer = std::make_unique<Packer>(std::uint32_t(m_count));
    m_waiting = m_held;
    if (!m_waiting)
        handOver();
}

std::optional<JournalBase::Prepared> JournalBase::takePrepared()
{
    if (!m_ready) {
        m_pool.waitForDone();
        collect();
    }
    std::optional<Prepared> prepared = std::move(m_prepared);
    m_prepared.reset();
    return prepared;
}

const JournalBase::Packed &JournalBase::take()
{
    if (!m_ready) {
        m_pool.waitForDone();
        collect();
    }
    if (m_packedKept)
        return m_packed;
    if (!m_packer) {
        // Let go since: packed again, all of it here.
        m_next = 0;
        m_packer = std::make_unique<Packer>(std::uint32_t(m_count));
    }
    while (m_next < m_count)
        m_packer->add(nextSlice());
    m_packed.count = std::uint32_t(m_count);
    m_packer->finish(m_packed);
    m_packer.reset();
    m_packedKept = true;
    m_ready = true;
    return m_packed;
}

void JournalBase::hold(bool held)
{
    m_held = held;
    if (held || !m_waiting)
        return;
    m_waiting = false;
    if (m_packer && !m_ready)
        handOver();
}

void JournalBase::release()
{
    m_waiting = false;
    // Ready, the thread has nothing of it left to do: it is not waited for,
    // which ends the pool's thread (as the first edit would in the keystroke).
    if (!m_ready) {
        m_pool.waitForDone();
        collect();
    }
    ++m_round;
    m_ready = false;
    m_packed = {};
    m_packedKept = false;
    m_packer.reset();
    dropPrepared();
}

void JournalBase::handOver()
{
    const std::uint64_t round = m_round;
    if (m_next >= m_count) {
        m_pool.start([this, round] { finishAhead(round); });
        return;
    }
    // The slice is read here, where the table changes; the task, and the
    // next slice once it is done, follow one another.
    auto slice = std::make_shared<std::vector<std::uint8_t>>(nextSlice());
    m_pool.start([this, slice, round] {
        m_packer->add(*slice);
        QMetaObject::invokeMethod(this, [this, round] {
            if (round == m_round && !m_ready && m_packer)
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

void JournalBase::finishAhead(std::uint64_t round)
{
    m_packed.count = std::uint32_t(m_count);
    m_packer->finish(m_packed);
    m_packer.reset();
    if (m_header) {
        journal::Header header = *m_header;
        header.checksum = m_packed.checksum;
        m_prepared = writeAhead(m_folder, header, m_packed);
    }
    // Written ahead, the packed table is on disk: it is not kept in memory.
    m_packedKept = !m_prepared;
    if (!m_packedKept)
        m_packed = {};
    m_finishedRound = round;
    QMetaObject::invokeMethod(this, [this, round] {
        if (round == m_round && !m_ready) {
            collect();
            emit ready();
        }
    }, Qt::QueuedConnection);
}

void JournalBase::collect()
{
    if (m_finishedRound == m_round)
        m_ready = true;
}

void JournalBase::dropPrepared()
{
    if (!m_prepared)
        return;
    QFile::remove(m_prepared->path + QLatin1String(JournalFiles::PreparedSuffix));
    m_prepared.reset();
}

} // namespace quillmoor
