#!/bin/sh
# Renders docs/screenshot.png: the main window with the sample file open and
# a team picked. Builds what it needs, installs it into a scratch program
# folder, and draws offscreen (no display needed).
set -eu
cd "$(dirname "$0")/../../.."
cmake --preset default >/dev/null
cmake --build --preset default --target quillmoor zlibtool quillmoor_screenshot
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install build/default --prefix "$stage" >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/default/ui/main/quillmoor_screenshot \
    "$stage" "$PWD/samples/sample_relink.bin" "$PWD/docs/screenshot.png" "${1:-ENGLAND}"
echo "Wrote docs/screenshot.png"
