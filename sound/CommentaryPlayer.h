#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace quillmoor {

class SoundBackend;
enum class CommentaryStatus;

// Where a player gets its backend: nullptr with a reason when there is none.
using SoundBackendSource = std::function<SoundBackend *(QString &error)>;

// Plays the commentary sound a relink value names: play(folder, 1421) plays
// "unnamed_1421.adx" of that folder. Never waits for the file, its decoding
// or its playing; a second play stops the first. Every failure, a missing
// sound plugin included, comes as `failed` with a message for the user.
class CommentaryPlayer final : public QObject
{
    Q_OBJECT

public:
    // With the sound plugin beside the program, loaded at the first play.
    explicit CommentaryPlayer(QObject *parent = nullptr);
    explicit CommentaryPlayer(SoundBackendSource source, QObject *parent = nullptr);
    ~CommentaryPlayer() override;

    void play(const QString &folder, int number);
    void stop();

    // Puts `source` in place of the one given at construction, for the next
    // play on: how a window's tests give its player a fake backend.
    void setBackendSource(SoundBackendSource source);

    // The number on the way to being heard or being heard; -1 when none.
    int current() const { return m_number; }

    // The backend this player plays through, loaded at the first need;
    // nullptr with the reason when there is none. Adding a sound uses it too.
    SoundBackend *backend(QString &error);

signals:
    void started(int number);
    void finished(int number);
    void failed(const QString &message);

private:
    void report(quint64 play, CommentaryStatus status, const QString &message);

    SoundBackendSource m_source;
    SoundBackend *m_backend = nullptr;
    quint64 m_play = 0;
    int m_number = -1;
};

} // namespace quillmoor
