#pragma once

#include "PcmSink.h"
#include "SoundBackend.h"
#include "SoundLimits.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>

namespace quillmoor::sound {

struct PreparedCommentary;

// Plays commentary sounds without holding up the thread that asks: the
// file is found, read and decoded on a worker, then handed to the sink on
// the asking thread. A new play or a stop makes any earlier play's work
// stale: a stale result is dropped, and a worker that has not yet begun a
// stale job skips it.
class CommentaryPipeline
{
public:
    explicit CommentaryPipeline(PcmSink &sink, SoundLimits limits = {});
    ~CommentaryPipeline();
    CommentaryPipeline(const CommentaryPipeline &) = delete;
    CommentaryPipeline &operator=(const CommentaryPipeline &) = delete;

    void play(const QString &folder, int number, CommentaryListener listener);
    void stop();

private:
    void deliver(quint64 play, PreparedCommentary prepared, const CommentaryListener &listener);

    PcmSink &m_sink;
    SoundLimits m_limits;
    std::atomic<quint64> m_play = 0;
    QThreadPool m_workers;
    // Lives on the asking thread, where the workers' results are delivered.
    QObject m_receiver;
};

} // namespace quillmoor::sound
