#!/bin/sh
# Renders docs/screenshot-table.png: the table window over the sample file,
# sorted by ID (an optional first argument filters it). Builds what it
# needs, installs it into a scratch program folder, and draws offscreen (no
# display needed).
set -eu
cd "$(dirname "$0")/../../.."
cmake --preset default >/dev/null
cmake --build --preset default --target quillmoor zlibtool quillmoor_table_screenshot
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install build/default --prefix "$stage" >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/default/ui/table/quillmoor_table_screenshot \
    "$stage" "$PWD/samples/sample_relink.bin" "$PWD/docs/screenshot-table.png" "${1:-}"
echo "Wrote docs/screenshot-table.png"
