/*
 * Supplies the wording for adding a sound: the menu entry, the file chooser, the preview dialog
 * and the messages around them. Each function looks its text up when called and stores nothing, so
 * a text already set on a widget stays as it is until the caller asks again after a change of
 * language. Values such as a file name or a rate are put in after the translation, which lets a
 * translator move their markers.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quillmoor::AddSoundTexts {

// Each in the language in use, as the other sound texts (SoundTexts.h).
// Sounds > Add Sound…, the dock's button and the value boxes' entry.
inline QString addEntry() { return QCoreApplication::translate("Quillmoor", "Add Sound…"); }
inline QString title() { return QCoreApplication::translate("Quillmoor", "Add Sound"); }
// The patterns in brackets are part of the translated text, and a translation has to keep them as
// they are. They name the same five suffixes as SoundAdder::takesFile(), so a new format has to be
// added in both places.
inline QString fileFilter() { return QCoreApplication::translate("Quillmoor", "Sound files (*.wav *.flac *.ogg *.opus *.mp3)"); }
// Lets the user pick a sound whose name has another suffix: SoundAdder::add() does not check the
// suffix of what was chosen and leaves the verdict to the dialog's analysis.
inline QString anyFileFilter() { return QCoreApplication::translate("Quillmoor", "All files (*)"); }
// `reason` is the error text that came with the failed request for the sound backend.
inline QString missingSupport(const QString &reason)
{
    return QCoreApplication::translate("Quillmoor", "Sounds cannot be added: the sound support is missing (%1).").arg(reason);
}

// The table window's status line once a sound is written.
inline QString added(const QString &fileName)
{
    return QCoreApplication::translate("Quillmoor", "%1 is in the commentary folder now.").arg(fileName);
}

// The preview dialog.
inline QString sourceLabel() { return QCoreApplication::translate("Quillmoor", "Sound:"); }
inline QString lengthLabel() { return QCoreApplication::translate("Quillmoor", "Length:"); }
// A length in seconds, such as "2.4 s".
inline QString seconds(const QString &amount) { return QCoreApplication::translate("Quillmoor", "%1 s").arg(amount); }
inline QString playButton() { return QCoreApplication::translate("Quillmoor", "Play"); }
inline QString numberLabel() { return QCoreApplication::translate("Quillmoor", "Number:"); }
inline QString fileLabel() { return QCoreApplication::translate("Quillmoor", "Written as:"); }
inline QString formatLabel() { return QCoreApplication::translate("Quillmoor", "Format:"); }
inline QString mono() { return QCoreApplication::translate("Quillmoor", "Mono"); }
inline QString stereo() { return QCoreApplication::translate("Quillmoor", "Stereo"); }
// The number is written without group separators: 44100 gives "44100 Hz".
inline QString rate(int hertz) { return QCoreApplication::translate("Quillmoor", "%1 Hz").arg(hertz); }
// The format the folder's files have, shown.
inline QString folderFormat(const QString &rate, const QString &channels)
{
    // Takes texts that are ready to show: "44100 Hz" and "Mono" give "44100 Hz, Mono, as the
    // folder's sounds".
    return QCoreApplication::translate("Quillmoor", "%1, %2, as the folder's sounds").arg(rate, channels);
}
inline QString askFormat() { return QCoreApplication::translate("Quillmoor", "The folder has no sound to take the format from: choose one."); }
inline QString trimOption() { return QCoreApplication::translate("Quillmoor", "Trim the silence at the start and the end"); }
inline QString loudnessOption() { return QCoreApplication::translate("Quillmoor", "Match the loudness of the folder's sounds"); }
inline QString fadeOption() { return QCoreApplication::translate("Quillmoor", "Fade in and out"); }
// Unlike the refusal for the same case in AddSoundRefusal.cpp, this names the file in the way and
// not the input.
inline QString numberHasFile(const QString &existing) { return QCoreApplication::translate("Quillmoor", "The folder already has %1.").arg(existing); }
inline QString reuseQuestion(int number, const QString &fileName)
{
    // Each arg() fills the lowest marker left, so the number has to come first. Its digits cannot
    // bring in a new marker, which makes the chained calls harmless here: 512 and
    // "unnamed_512.adx" give "A record already names 512, but the folder has no unnamed_512.adx."
    return QCoreApplication::translate("Quillmoor", "A record already names %1, but the folder has no %2. Give this sound that number?")
        .arg(number)
        .arg(fileName);
}

// What assistive technology reads for the controls that have no words.
inline QString waveformName() { return QCoreApplication::translate("Quillmoor", "Waveform of the sound"); }
// Has no colon, unlike the visible numberLabel(), since it is the name of the control itself.
inline QString numberName() { return QCoreApplication::translate("Quillmoor", "Sound number"); }
inline QString rateName() { return QCoreApplication::translate("Quillmoor", "Sample rate"); }
inline QString channelsName() { return QCoreApplication::translate("Quillmoor", "Channels"); }

} // namespace quillmoor::AddSoundTexts
