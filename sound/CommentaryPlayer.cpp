/*
 * Follows one commentary at a time through a sound backend fetched on first use, and turns its
 * reports into signals. Each play() and stop() raises m_play, and report() drops whatever carries
 * an older number, so a replaced or stopped commentary can send no late signal.
 */
#include "CommentaryPlayer.h"

#include "SoundBackend.h"
#include "SoundPluginLoader.h"

#include <QCoreApplication>
#include <QPointer>

namespace quillmoor {

CommentaryPlayer::CommentaryPlayer(QObject *parent) : CommentaryPlayer(&soundPlugin, parent) {}

CommentaryPlayer::CommentaryPlayer(SoundBackendSource source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{}

CommentaryPlayer::~CommentaryPlayer()
{
    stop();
}

void CommentaryPlayer::setBackendSource(SoundBackendSource source)
{
    stop();
    m_source = std::move(source);
    m_backend = nullptr;
}

SoundBackend *CommentaryPlayer::backend(QString &error)
{
    // A source that gave none is asked again at the next play.
    if (!m_backend)
        m_backend = m_source(error);
    return m_backend;
}

void CommentaryPlayer::play(const QString &folder, int number)
{
    const quint64 play = ++m_play;
    QString error;
    SoundBackend *sound = backend(error);
    if (!sound) {
        m_number = -1;
        emit failed(QCoreApplication::translate("Quillmoor", "Sounds cannot be played: the sound support is missing (%1).").arg(error));
        return;
    }
    m_number = number;
    // The backend may report after this player is gone; the QPointer is null by then.
    QPointer<CommentaryPlayer> self(this);
    sound->playCommentary(folder, number, [self, play](CommentaryStatus status, const QString &message) {
        if (self)
            self->report(play, status, message);
    });
}

void CommentaryPlayer::stop()
{
    // Raised before the backend is told, so that a report made while it stops is already out of
    // date.
    ++m_play;
    m_number = -1;
    if (m_backend)
        m_backend->stopCommentary();
}

void CommentaryPlayer::report(quint64 play, CommentaryStatus status, const QString &message)
{
    if (play != m_play)
        return;
    const int number = m_number;
    switch (status) {
    case CommentaryStatus::Playing:
        emit started(number);
        break;
    case CommentaryStatus::Finished:
        // Cleared before the signal, so that a slot which calls play() keeps the number it set.
        m_number = -1;
        emit finished(number);
        break;
    case CommentaryStatus::Failed:
        m_number = -1;
        emit failed(message);
        break;
    }
}

} // namespace quillmoor
