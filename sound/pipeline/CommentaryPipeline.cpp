#include "CommentaryPipeline.h"

#include "CommentaryPreparation.h"
#include "SoundFileName.h"

namespace quillmoor::sound {

CommentaryPipeline::CommentaryPipeline(PcmSink &sink, SoundLimits limits)
    : m_sink(sink)
    , m_limits(limits)
{
    // One sound at a time: a later play only waits for the one before it.
    m_workers.setMaxThreadCount(1);
}

CommentaryPipeline::~CommentaryPipeline()
{
    ++m_play;
    // A worker may still be posting to m_receiver; it never takes long.
    m_workers.waitForDone();
    m_sink.stop();
}

void CommentaryPipeline::play(const QString &folder, int number, CommentaryListener listener)
{
    const quint64 play = ++m_play;
    m_sink.stop();
    const PcmFormat format = m_sink.format();
    m_workers.start([this, play, folder, number, format, listener] {
        if (m_play != play)
            return;
        // With no output the file is still looked at in its own format, so
        // that what is wrong with it is said first.
        PreparedCommentary prepared = prepareCommentary(folder, number, format, m_limits);
        if (!format.valid()) {
            const QString noOutput =
                commentaryMessage(CommentaryProblem::NoOutput, QString::fromStdString(soundFileName(number)));
            prepared.message = prepared.problem == CommentaryProblem::None
                                 ? noOutput
                                 : prepared.message + QLatin1Char('\n') + noOutput;
            prepared.problem = CommentaryProblem::NoOutput;
            prepared.sound = {};
        }
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, play, listener, prepared = std::move(prepared)]() mutable {
                deliver(play, std::move(prepared), listener);
            },
            Qt::QueuedConnection);
    });
}

void CommentaryPipeline::stop()
{
    ++m_play;
    m_sink.stop();
}

void CommentaryPipeline::deliver(quint64 play, PreparedCommentary prepared, const CommentaryListener &listener)
{
    if (m_play != play)
        return;
    if (prepared.problem != CommentaryProblem::None) {
        listener(CommentaryStatus::Failed, prepared.message);
        return;
    }
    const QString reason = m_sink.start(std::move(prepared.sound.pcm), prepared.sound.format, [this, play, listener] {
        if (m_play == play)
            listener(CommentaryStatus::Finished, {});
    });
    if (!reason.isEmpty()) {
        listener(CommentaryStatus::Failed, commentaryMessage(CommentaryProblem::OutputFailed, prepared.file, reason));
        return;
    }
    listener(CommentaryStatus::Playing, {});
}

} // namespace quillmoor::sound
