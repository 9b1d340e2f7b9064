#!/bin/sh
# Runs a Windows program of the Windows build under Wine, headless: the
# emulator CMake gives the test discovery and CTest.
#
#   sh cmake/wine-run.sh WINEPREFIX DLLDIRS PROGRAM [ARGUMENT...]
#
# DLLDIRS is a colon-separated list of folders whose DLLs the program loads
# (Qt, the C++ runtime, FFmpeg). Wine passes no variable named QT_* on to a
# program but hands WINEQT_* over as QT_*: the program gets Qt's offscreen
# platform, a font folder for it (without one each glyph is a box) and its
# log on stderr (QtTest writes it to the debugger otherwise). A program that
# hangs, or spins at exit as a GUI program under Wine can, is ended after
# QUILLMOOR_WINE_TIMEOUT seconds (default 300).
set -eu
[ $# -ge 3 ] || { echo "usage: $0 WINEPREFIX DLLDIRS PROGRAM [ARGUMENT...]" >&2; exit 2; }
WINEPREFIX=$1
dlls=$2
shift 2

winepath=""
old_ifs=$IFS
IFS=:
for dir in $dlls; do
    [ -n "$dir" ] && winepath="$winepath${winepath:+;}Z:$(echo "$dir" | tr / '\\')"
done
IFS=$old_ifs

export WINEPREFIX WINEPATH="$winepath"
export WINEDEBUG=-all
export WINEQT_QPA_PLATFORM=offscreen
export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\liberation2'
export WINEQT_FORCE_STDERR_LOGGING=1
# Wine maps file names with the locale's code page: non-ASCII names need UTF-8.
export LC_ALL=C.UTF-8
exec timeout --kill-after=10 "${QUILLMOOR_WINE_TIMEOUT:-300}" wine "$@"
