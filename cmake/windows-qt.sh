#!/bin/sh
# Cross-builds the whole project for Windows (mingw-w64) in build/windows-qt:
# the editor, the companion, the tool, all libraries and all tests, against
# Qt built for Windows from Debian's sources (scripts/build-qt-mingw.sh,
# cached outside the checkout). The sound plugin is built when Qt Multimedia
# and FFmpeg for Windows can be built too (scripts/build-qt-multimedia-mingw.sh,
# scripts/build-ffmpeg-mingw.sh); otherwise the build leaves it out, and its
# tests with it.
#
#   QUILLMOOR_WINDOWS_SOUND=auto|on|off   the sound plugin (default auto:
#                                         when its libraries build)
#
# The tests then run under Wine, headless, through cmake/wine-run.sh:
#   ctest --test-dir build/windows-qt -j"$(nproc)" --timeout 250
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/windows-qt"
googletest="$build/googletest"
sound=${QUILLMOOR_WINDOWS_SOUND:-auto}

# Each script prints only its prefix on stdout, and fails when its build does.
qt=$(sh scripts/build-qt-mingw.sh)
plugin=OFF
tests=OFF
ffmpeg=""
if [ "$sound" != off ]; then
    if qt_multimedia=$(sh scripts/build-qt-multimedia-mingw.sh) &&
        ffmpeg=$(sh scripts/build-ffmpeg-mingw.sh); then
        qt=$qt_multimedia
        plugin=ON
        tests=ON
    elif [ "$sound" = on ]; then
        echo "Qt Multimedia or FFmpeg for Windows did not build (see above)." >&2
        exit 1
    else
        ffmpeg=""
        echo "Qt Multimedia or FFmpeg for Windows did not build: the sound plugin and the tests are left out." >&2
    fi
fi

# GoogleTest for mingw, from the source that libgtest-dev ships.
if [ "$tests" = ON ] && [ ! -f "$googletest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$googletest" -DBUILD_GMOCK=OFF
    cmake --build "$build/googletest-build"
    cmake --install "$build/googletest-build"
fi

# The DLLs the programs load under Wine: Qt's, the C++ runtime's and FFmpeg's.
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dlls="$qt/bin:$gcc_runtime:/usr/x86_64-w64-mingw32/lib${ffmpeg:+:$ffmpeg/bin}"

# One Wine session for the test discovery of the whole build (one server
# per run would cost each .exe a server start), made before the first .exe
# runs and stopped however this script ends.
export WINEPREFIX="$build/wine-prefix"
. cmake/wine-session.sh
trap wine_session_end EXIT
wine_session_begin "$build"

# A build configured against other libraries (a new Qt or FFmpeg prefix, or
# none) is configured afresh: the toolchain file and pkg-config's findings
# are kept in the cache otherwise.
libraries="$qt $ffmpeg"
if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$build/.libraries" 2>/dev/null)" != "$libraries" ]; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
echo "$libraries" >"$build/.libraries"

cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQUILLMOOR_WITH_TESTS=$tests \
    -DQUILLMOOR_WITH_SOUND_PLUGIN=$plugin \
    -DQUILLMOOR_TARGET_PREFIX_PATH="$ffmpeg" \
    -DGTest_DIR="$googletest/lib/cmake/GTest" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="sh;$root/cmake/wine-run.sh;$WINEPREFIX;$dlls"
cmake --build "$build"
