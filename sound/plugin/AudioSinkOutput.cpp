/*
 * Plays decoded sound through Qt's default audio output, one sound at a time. format() tells the
 * caller what to decode to, and start() looks the device up again, since the default may have
 * changed in between. m_sink is the sound now playing; it is cleared before a sink is let go, so
 * that late signals from that sink are ignored.
 */
#include "AudioSinkOutput.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace quillmoor::sound {

namespace {

// Read both ways: toQt() goes from the sample type to Qt's format, format() goes back.
constexpr struct
{
    SampleType type;
    QAudioFormat::SampleFormat format;
} SampleFormats[] = {
    {SampleType::UInt8, QAudioFormat::UInt8},
    {SampleType::Int16, QAudioFormat::Int16},
    {SampleType::Int32, QAudioFormat::Int32},
    {SampleType::Float, QAudioFormat::Float},
};

QAudioFormat toQt(const PcmFormat &format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    qt.setSampleFormat(QAudioFormat::Int16);
    for (const auto &entry : SampleFormats) {
        if (entry.type == format.sampleType)
            qt.setSampleFormat(entry.format);
    }
    return qt;
}

} // namespace

AudioSinkOutput::~AudioSinkOutput()
{
    delete m_sink.data();
}

PcmFormat AudioSinkOutput::format()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return {};
    const QAudioFormat preferred = device.preferredFormat();
    // Int16 stays when the device prefers a sample format that has no row in the table.
    PcmFormat format{preferred.sampleRate(), preferred.channelCount(), SampleType::Int16};
    for (const auto &entry : SampleFormats) {
        if (entry.format == preferred.sampleFormat())
            format.sampleType = entry.type;
    }
    return format;
}

QString AudioSinkOutput::start(std::vector<std::uint8_t> pcm, const PcmFormat &format, std::function<void()> finished)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return QCoreApplication::translate("Quillmoor", "no output device");
    const QAudioFormat qtFormat = toQt(format);
    if (!device.isFormatSupported(qtFormat))
        return QCoreApplication::translate("Quillmoor", "the output device does not take %1 Hz, %n channels", nullptr, format.channels)
            .arg(format.sampleRate);

    auto *sink = new QAudioSink(device, qtFormat);
    // As the sink's child the buffer lives just as long as the sink that reads from it. setData()
    // copies the bytes, so `pcm` may go when start() returns.
    auto *buffer = new QBuffer(sink);
    buffer->setData(reinterpret_cast<const char *>(pcm.data()), qsizetype(pcm.size()));
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, sink, finished](QAudio::State state) {
        // Idle: the buffer has run dry, so everything has been heard.
        if (state != QAudio::IdleState || m_sink != sink)
            return;
        // Cleared before finished() is called, so that a start() made from there finds nothing to
        // stop. The sink is still sending its signal, so it can only be deleted later.
        m_sink = nullptr;
        sink->deleteLater();
        finished();
    });
    m_sink = sink;
    sink->start(buffer);
    if (sink->error() != QAudio::NoError) {
        // Disconnects the refused sink too, so the caller gets the reason and no finished() after
        // it.
        stop();
        return QCoreApplication::translate("Quillmoor", "the output device refused the sound");
    }
    return {};
}

void AudioSinkOutput::stop()
{
    if (!m_sink)
        return;
    QAudioSink *sink = m_sink;
    m_sink = nullptr;
    // Comes before stop(), whose change of state must not reach the handler in start().
    sink->disconnect();
    sink->stop();
    sink->deleteLater();
}

} // namespace quillmoor::sound
