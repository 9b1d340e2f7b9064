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
# log on stderr (QtTest writes it to the debugger otherwise).
#
# The program's output goes through a file, so that nothing Wine starts on
# its behalf holds the caller's pipe open after it ends. A program still
# running after QUILLMOOR_WINE_TIMEOUT seconds (default 300) is ended and
# fails, with one exception: a test program that had printed its totals,
# all passed, and then did not end is run once more, and that is written to
# QUILLMOOR_WINE_HANG_LOG (when set) and to stderr; a second hang fails.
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

output=$(mktemp)
trap 'rm -f "$output"' EXIT

# Whether the output shows a run that passed in full: GoogleTest's or
# QtTest's totals, and no failure.
passed_in_full() {
    grep -Eq '^\[  PASSED  \] [0-9]+ tests?\.|^Totals: [0-9]+ passed, 0 failed' "$1" &&
        ! grep -Eq '^\[  FAILED  \]|^FAIL!  :' "$1"
}

attempt=1
while :; do
    status=0
    timeout --kill-after=10 "${QUILLMOOR_WINE_TIMEOUT:-300}" wine "$@" </dev/null >"$output" 2>&1 || status=$?
    cat "$output"
    # 124: ended by the time limit; 137: killed after it.
    if [ "$status" -ne 124 ] && [ "$status" -ne 137 ]; then
        # Said, so that a program that ended before it printed anything
        # (a crash under Wine) is told apart from one that failed a test.
        [ "$status" -eq 0 ] || echo "wine-run: $* ended with status $status" >&2
        exit "$status"
    fi
    if [ "$attempt" -ge 2 ] || ! passed_in_full "$output"; then
        echo "wine-run: $* did not end within ${QUILLMOOR_WINE_TIMEOUT:-300} s" >&2
        exit "$status"
    fi
    note="wine-run: $* passed but did not end within ${QUILLMOOR_WINE_TIMEOUT:-300} s; run once more"
    echo "$note" >&2
    [ -n "${QUILLMOOR_WINE_HANG_LOG:-}" ] && echo "$note" >>"$QUILLMOOR_WINE_HANG_LOG"
    attempt=2
done
