#pragma once

#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <memory>
#include <vector>

namespace quillmoor {

class RelinkDocument;

// The table a journal's steps go onto (the document's table as last opened
// or saved), packed as a journal's header holds it: deflated, with the
// digest of its file. It is packed on a thread of its own as soon as that
// table changes, so that the first edit after an Open or a Save finds it
// ready. The window's thread only hands over the records, a slice at a
// time, read from the table and the document's saved records; no copy of
// the whole table is made.
class JournalBase final : public QObject
{
    Q_OBJECT

public:
    struct Packed
    {
        std::uint32_t count = 0;
        // A zlib stream of the records in the file's layout, in blocks, so
        // that it grows without being moved.
        std::vector<std::vector<std::uint8_t>> table;
        std::vector<std::uint8_t> checksum; // JournalReplay::digestOf of the same table
    };

    explicit JournalBase(const RelinkDocument &document);
    ~JournalBase() override;

    // The document's saved table changed (an Open, a Save, or none loaded):
    // packs it anew.
    void restart();
    // Packing is done: take() returns at once.
    bool isReady() const { return m_ready; }
    // The packed table; what is not packed yet is packed now, on this thread.
    // Packed anew after restart() only.
    const Packed &take();
    // The packed table is no longer needed: a later take() packs it again.
    void release();

signals:
    void ready();

private:
    class Packer;

    void handOver();
    std::vector<std::uint8_t> nextSlice();
    void finish();

    const RelinkDocument &m_document;
    QThreadPool m_pool;
    // Used by one slice's task at a time, and by this thread only while the
    // pool is idle.
    std::unique_ptr<Packer> m_packer;
    std::uint64_t m_round = 0;
    std::int32_t m_count = 0;
    std::int32_t m_next = 0;
    bool m_ready = false;
    Packed m_packed;
};

} // namespace quillmoor
