#!/bin/sh
# Makes the commentary test sounds in tests/sound/data/: a few team names
# spoken by espeak-ng, encoded as ADX ADPCM by ffmpeg. Short and mono, so that
# each file is a few KB; one is stereo and one has an upper-case name, since
# players must take both. Prints each file's rate, channels and sample count,
# as decoded by ffmpeg itself, for the table in tests/sound/TestSounds.h.
#
# espeak-ng and ffmpeg are not build dependencies: this installs them when
# they are missing (with sudo when not run as root).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/tests/sound/data

missing=""
command -v espeak-ng >/dev/null 2>&1 || missing="$missing espeak-ng"
command -v ffmpeg >/dev/null 2>&1 || missing="$missing ffmpeg"
if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    # shellcheck disable=SC2086
    $sudo apt-get install -y --no-install-recommends $missing
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# number  file name           channels  rate   words
sounds="1421 unnamed_1421.adx 1 16000 England
77 unnamed_77.adx 1 16000 Brazil
3000 UNNAMED_3000.ADX 1 22050 Poland
512 unnamed_512.adx 2 16000 Scotland"

echo "$sounds" | while read -r number name channels rate words; do
    espeak-ng -s 190 -w "$work/$number.wav" "$words"
    ffmpeg -nostdin -v error -y -i "$work/$number.wav" -ac "$channels" -ar "$rate" \
        -c:a adpcm_adx -f adx "$out/$name"
    samples=$(ffmpeg -nostdin -v error -i "$out/$name" -f s16le -ac 1 - | wc -c)
    samples=$((samples / 2))
    printf '    {%s, "%s", %s, %s, %s}, // %s, %s bytes\n' "$number" "$name" "$rate" "$channels" \
        "$samples" "$words" "$(wc -c <"$out/$name")"
done
