#!/bin/sh
# Renders docs/screenshot-sounds.png: the table window over the sample file
# with a commentary folder chosen, its status line and its dock of sound
# numbers. The folder holds empty stand-ins named for most of the sample's
# sound numbers, a few numbers no record uses, and none for some that
# records name. Builds what it needs, installs it into a scratch program
# folder, and draws offscreen (no display needed).
set -eu
cd "$(dirname "$0")/../../.."
cmake --preset default >/dev/null
cmake --build --preset default --target quillmoor zlibtool quillmoor_table_screenshot
stage=$(mktemp -d)
# A fixed, plain name: the picture shows the folder's path.
sounds="${TMPDIR:-/tmp}/quillmoor-screenshot/english"
trap 'rm -rf "$stage" "$(dirname "$sounds")"' EXIT
cmake --install build/default --prefix "$stage" >/dev/null
rm -rf "$sounds"
mkdir -p "$sounds"
for n in $(seq 1400 3 1550) $(seq 2600 2 2700) 1401 1402 1405 3000; do
    case $n in 1430|1469|2614) continue ;; esac
    : >"$sounds/unnamed_$n.adx"
done
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/default/ui/table/quillmoor_table_screenshot \
    "$stage" "$PWD/samples/sample_relink.bin" "$PWD/docs/screenshot-sounds.png" "" "$sounds"
echo "Wrote docs/screenshot-sounds.png"
