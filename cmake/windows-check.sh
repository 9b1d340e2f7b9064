#!/bin/sh
# Cross-builds core, the compression tool and the core tests for Windows
# (mingw-w64) and runs them under Wine, headless, in a throwaway Wine prefix
# inside build/windows. Then runs the tool's process tests, built for Linux,
# against the Windows zlibtool.exe through wine.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/windows"
host="$root/build/windows-host"
googletest="$build/googletest"

export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# Wine maps file names with the locale's code page: non-ASCII names need UTF-8.
export LC_ALL=C.UTF-8

# GoogleTest for mingw, from the source that libgtest-dev ships.
if [ ! -f "$googletest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$googletest" -DBUILD_GMOCK=OFF
    cmake --build "$build/googletest-build"
    cmake --install "$build/googletest-build"
fi

# One Wine server for all the runs below (one per run would cost each .exe
# a server start), stopped however this script ends. It is already running
# when an earlier check was cut short.
mkdir -p "$build"
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -p 2>/dev/null || true
# The prefix is made once, before the test discovery runs the first .exe;
# making it prints notes about 32-bit parts that this check does not use.
wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }

cmake --preset windows
cmake --build --preset windows
ctest --preset windows

# The runnable Windows folder, as it would be installed.
rm -rf "$build/stage"
cmake --install "$build" --prefix "$build/stage"

cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_WITH_QT=OFF
cmake --build "$host" --target zlibtool_tests
QUILLMOOR_TOOL_LAUNCHER=wine QUILLMOOR_TOOL="$build/stage/zlib/zlibtool.exe" \
    "$host/tests/tools/zlibtool_tests"
