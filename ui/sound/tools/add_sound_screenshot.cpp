// Renders the Add Sound preview dialog into a PNG with its own grab(), so
// no display is needed: a made-up spoken name analysed by the real sound
// plugin against a commentary folder. Run through add-sound-screenshot.sh.
//   quillmoor_add_sound_screenshot PLUGIN_FOLDER SOUND_FOLDER INPUT_WAV OUTPUT_PNG
#include "AddSoundDialog.h"
#include "CommentaryPlayer.h"
#include "ProgramLook.h"
#include "SoundPluginLoader.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

void put(QByteArray &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// Two syllables of a voice-like tone between short silences, 48 kHz mono
// 16-bit WAV: enough to show what a recorded name looks like.
QByteArray madeUpName()
{
    constexpr int Rate = 48000;
    const int frames = int(Rate * 1.6);
    std::vector<std::int16_t> samples(std::size_t(frames), 0);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / Rate;
        const double pitch = 120.0 + 40.0 * t;
        phase += 2.0 * std::numbers::pi * pitch / Rate;
        // Syllables from 0.25 s to 0.65 s and from 0.75 s to 1.35 s.
        const auto syllable = [t](double from, double to) {
            return t < from || t > to ? 0.0 : std::sin(std::numbers::pi * (t - from) / (to - from));
        };
        const double envelope = syllable(0.25, 0.65) + 0.8 * syllable(0.75, 1.35);
        double voice = 0.0;
        for (int harmonic = 1; harmonic <= 12; ++harmonic)
            voice += std::sin(harmonic * phase) / harmonic * (harmonic == 4 || harmonic == 7 ? 2.0 : 1.0);
        samples[std::size_t(i)] = std::int16_t(std::lround(6000.0 * envelope * voice));
    }
    QByteArray bytes("RIFF");
    put(bytes, std::uint32_t(36 + samples.size() * 2), 4);
    bytes.append("WAVEfmt ");
    put(bytes, 16, 4);
    put(bytes, 1, 2);
    put(bytes, 1, 2);
    put(bytes, Rate, 4);
    put(bytes, Rate * 2, 4);
    put(bytes, 2, 2);
    put(bytes, 16, 2);
    bytes.append("data");
    put(bytes, std::uint32_t(samples.size() * 2), 4);
    for (const std::int16_t sample : samples)
        put(bytes, std::uint16_t(sample), 2);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 5) {
        QTextStream(stderr) << "usage: quillmoor_add_sound_screenshot PLUGIN_FOLDER SOUND_FOLDER INPUT_WAV OUTPUT_PNG\n";
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[3]);
    QFile wav(input);
    if (!wav.open(QIODevice::WriteOnly) || wav.write(madeUpName()) < 0)
        return 1;
    wav.close();
    quillmoor::ProgramLook::apply();
    QString error;
    quillmoor::SoundBackend *backend = quillmoor::loadSoundPlugin(QString::fromLocal8Bit(argv[1]), error);
    if (!backend) {
        QTextStream(stderr) << "no sound plugin: " << error << '\n';
        return 1;
    }
    quillmoor::CommentaryPlayer player([backend](QString &) { return backend; });
    quillmoor::AddSoundDialog dialog(*backend, player, input, QString::fromLocal8Bit(argv[2]), {1421, 77, 512});
    if (!dialog.prepare())
        return 1;
    dialog.show();
    QApplication::processEvents();
    return dialog.grab().save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
}
