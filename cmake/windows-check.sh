#!/bin/sh
# The Windows check: the whole project and its tests cross-built for Windows
# (cmake/windows-qt.sh, against Qt, Qt Multimedia and FFmpeg built for
# mingw-w64 into the cache), then the whole CTest suite under Wine, headless,
# through cmake/wine-run.sh (offscreen platform, a font folder, stderr
# logging, a time limit for each test). Then the compression tool's process
# tests, which drive a tool program from outside, built for Linux and run
# against the Windows zlibtool.exe through wine.
#
# The tests of cmake/WindowsPendingTests.txt do not yet pass under Wine; they
# are listed with their reasons and left out of the run.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/windows-qt"
host="$root/build/windows-host"

sh cmake/windows-qt.sh

export WINEPREFIX="$build/wine-prefix"
export LC_ALL=C.UTF-8
. cmake/wine-session.sh
trap wine_session_end EXIT
wine_session_begin "$build"
# A test that hangs after passing is run once more (cmake/wine-run.sh); the
# run lists every such retry at its end.
export QUILLMOOR_WINE_HANG_LOG="$build/wine-hangs.log" QUILLMOOR_WINE_TIMEOUT=100
rm -f "$QUILLMOOR_WINE_HANG_LOG"
report_hangs() {
    if [ -s "$QUILLMOOR_WINE_HANG_LOG" ]; then
        echo "Tests that passed, then hung under Wine and were run once more:"
        sed 's/^/  /' "$QUILLMOOR_WINE_HANG_LOG"
    fi
}
trap 'report_hangs; wine_session_end' EXIT

pending=$(sed -n 's/^\([^#[:space:]][^[:space:]]*\)[[:space:]].*/\1/p' cmake/WindowsPendingTests.txt | paste -sd '|')
echo "Left out under Wine, not yet passing there (cmake/WindowsPendingTests.txt):"
grep -v '^#' cmake/WindowsPendingTests.txt | sed 's/^/  /'
# Under Wine the clipboard is the system's, one for every program: the
# tests that copy and paste run one at a time, after the others.
clipboard='^frmMain[A-Za-z]*Test$|^ui_table\.TableSpreadsheet\.'
ctest --test-dir "$build" -j"${JOBS:-$(nproc)}" --timeout 250 --output-on-failure \
    --exclude-regex "${pending:+$pending|}$clipboard"
ctest --test-dir "$build" --timeout 250 --output-on-failure --tests-regex "$clipboard" \
    ${pending:+--exclude-regex "$pending"}

# The runnable Windows folder, as it would be installed.
rm -rf "$build/stage"
cmake --install "$build" --prefix "$build/stage" >/dev/null

cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_WITH_QT=OFF >/dev/null
cmake --build "$host" --target zlibtool_tests
QUILLMOOR_TOOL_LAUNCHER=wine QUILLMOOR_TOOL="$build/stage/zlib/zlibtool.exe" \
    "$host/tests/tools/zlibtool_tests"

# The companion's process tests the same way, against quillmoor-cli.exe.
# Left out, with their reasons: what Windows files do not have (mode bits,
# POSIX links made by the test), and what does not pass under Wine yet.
cli_pending='CliFiles.ALinkIsWrittenThroughAndStaysALink'        # the link is made with POSIX symlink(); Wine's rename replaces it
cli_pending="$cli_pending:CliFiles.WhatAKilledRunLeftIsRemovedByTheNextRun"    # the leftover names a Linux process number
cli_pending="$cli_pending:Outputs/CliExportOutput.IsReplacedByTheRulesOfEveryWrite/ALinkWrittenThrough"  # as ALinkIsWrittenThroughAndStaysALink
cli_pending="$cli_pending:CliLanguage.*"  # on Windows the companion follows the Windows display language, which LANGUAGE does not set
cli_pending="$cli_pending:Forms/CliForms.ApplyWritesEachFileBackInItsFormAndMode/*"  # checks POSIX mode bits
cmake --build "$host" --target cli_tests
LANGUAGE=en QUILLMOOR_CLI_LAUNCHER=wine QUILLMOOR_CLI="$build/stage/quillmoor-cli.exe" \
    "$host/tests/cli/cli_tests" --gtest_filter="-$cli_pending"
