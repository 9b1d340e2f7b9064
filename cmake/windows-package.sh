#!/bin/sh
# The Windows packages, from the Windows build of cmake/windows-qt.sh:
#   build/quillmoor-<version>-win64.zip   the runnable folder, portable
#   build/quillmoor-<version>-win64.exe   its installer (NSIS, 64-bit)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/windows-qt"
out="$root/build/windows-package"

sh cmake/windows-qt.sh
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out"
for package in "$out"/quillmoor-*-win64.zip "$out"/quillmoor-*-win64.exe; do
    cp "$package" "$root/build/"
    echo "$(du -h "$package" | cut -f 1)	build/$(basename "$package")"
done
folder=$(find "$out/_CPack_Packages" -maxdepth 3 -type d -name 'quillmoor-*-win64' -path '*ZIP*' | head -n 1)
echo "$(du -sh "$folder" | cut -f 1)	the runnable folder, stripped"
