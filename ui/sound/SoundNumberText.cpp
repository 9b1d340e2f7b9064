/*
 * Turns a value's text into a sound number within range, and a number into its file name.
 */
#include "SoundNumberText.h"

#include "SoundFileName.h"

namespace quillmoor {

std::optional<int> soundNumberIn(const QString &text)
{
    // toInt skips surrounding spaces, so " 7" would pass without this test.
    if (text.isEmpty() || text != text.trimmed())
        return std::nullopt;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < 0 || number > sound::LargestSoundNumber)
        return std::nullopt;
    return number;
}

QString soundFileNameOf(int number)
{
    return QString::fromStdString(sound::soundFileName(number));
}

} // namespace quillmoor
