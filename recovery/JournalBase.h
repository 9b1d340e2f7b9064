#pragma once

#include "JournalFormat.h"
#include "WorkAreaLock.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quillmoor {

class RelinkDocument;

// The table a journal's steps go onto (the document's table as last opened
// or saved), packed as a journal's header holds it: deflated, with the
// digest of its file. It is packed on a thread of its own as soon as that
// table changes, and the start of the journal (its opening and header) is
// written there too, under a name no start looks for, so that the first
// edit only has to rename it and append its step. The window's thread only
// hands over the records, a slice at a time, read from the table and the
// document's saved records; no copy of the whole table is made.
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

    // A journal's start written ahead at `path` + JournalFiles::PreparedSuffix,
    // its lock (of `path`) held.
    struct Prepared
    {
        QString path;
        std::unique_ptr<WorkAreaLock> lock;
    };

    // Journals go into `folder`.
    JournalBase(const RelinkDocument &document, const QString &folder);
    ~JournalBase() override;

    // The document's saved table changed (an Open, a Save, or none loaded):
    // packs it anew, and writes a journal's start for it where the table
    // has a file.
    void restart();
    // Packing and the start written ahead are done.
    bool isReady() const { return m_ready; }
    // The journal's start written ahead, when it is; it is the caller's
    // from then on.
    std::optional<Prepared> takePrepared();
    // The packed table; what is not packed yet is packed now, on this thread.
    const Packed &take();
    // While held, a table opened is not packed on the thread until let go
    // (take() still packs it here): one that turns out to be needed for no
    // journal costs nothing.
    void hold(bool held);
    // Nothing packed is needed any more: a later take() packs it again.
    void release();

signals:
    void ready();

private:
    class Packer;

    void handOver();
    std::vector<std::uint8_t> nextSlice();
    // On the packing thread, once every slice is in.
    void finishAhead(std::uint64_t round);
    void collect();
    void dropPrepared();

    const RelinkDocument &m_document;
    QString m_folder;
    QThreadPool m_pool;
    // Used by one task at a time, and by this thread only while the pool is
    // idle; so are the results below until collected.
    std::unique_ptr<Packer> m_packer;
    std::uint64_t m_round = 0;
    std::int32_t m_count = 0;
    std::int32_t m_next = 0;
    // What the journal's header names, taken when the table was opened or
    // saved; none where it has no file.
    std::optional<journal::Header> m_header;
    std::uint64_t m_finishedRound = 0;
    bool m_held = false;
    // Held when it changed: packing begins when let go.
    bool m_waiting = false;
    bool m_ready = false;
    Packed m_packed;
    bool m_packedKept = false;
    std::optional<Prepared> m_prepared;
};

} // namespace quillmoor
