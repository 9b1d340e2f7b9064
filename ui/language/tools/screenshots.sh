#!/bin/sh
# Renders docs/translations/main-<language>.png and table-<language>.png:
# the main window in each language, with the sample file open and a team
# picked, and the table window over the sample, as ui/main/tools/screenshot.sh
# and ui/table/tools/screenshot.sh draw them in English (offscreen, no
# display).
set -eu
cd "$(dirname "$0")/../../.."
cmake --preset default >/dev/null
cmake --build --preset default --target quillmoor zlibtool quillmoor_screenshot quillmoor_table_screenshot
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install build/default --prefix "$stage" >/dev/null
mkdir -p docs/translations
for file in "$stage"/translations/quillmoor_*.qm; do
    language=$(basename "$file" .qm)
    language=${language#quillmoor_}
    QUILLMOOR_LANGUAGE=$language QT_QPA_PLATFORM=offscreen build/default/ui/main/quillmoor_screenshot \
        "$stage" "$PWD/samples/sample_relink.bin" "$PWD/docs/translations/main-$language.png" "${1:-ENGLAND}"
    QUILLMOOR_LANGUAGE=$language QT_QPA_PLATFORM=offscreen build/default/ui/table/quillmoor_table_screenshot \
        "$stage" "$PWD/samples/sample_relink.bin" "$PWD/docs/translations/table-$language.png"
    echo "Wrote docs/translations/main-$language.png and table-$language.png"
done
