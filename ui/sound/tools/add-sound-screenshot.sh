#!/bin/sh
# Renders docs/screenshot-add-sound.png: the Add Sound preview dialog over a
# made-up spoken name, analysed by the installed sound plugin against a
# folder of the test sounds. Builds what it needs, installs it into a
# scratch program folder, and draws offscreen (no display needed).
set -eu
cd "$(dirname "$0")/../../.."
cmake --preset default >/dev/null
cmake --build --preset default --target quillmoor quillmoor_add_sound_screenshot
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install build/default --prefix "$stage" >/dev/null
mkdir -p "$stage/english" docs
cp tests/sound/data/*.adx tests/sound/data/*.ADX "$stage/english/"
QT_QPA_PLATFORM=offscreen build/default/ui/sound/quillmoor_add_sound_screenshot \
    "$stage/plugins" "$stage/english" "$stage/new_team.wav" "$PWD/docs/screenshot-add-sound.png"
echo "Wrote docs/screenshot-add-sound.png"
