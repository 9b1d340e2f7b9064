#!/bin/sh
# Builds Qt (qtbase) for 64-bit Windows with mingw-w64 from Debian's source
# package of the Qt version installed here, whose moc, rcc and uic it uses,
# and installs it into a cache outside the checkout:
#
#   /var/cache/quillmoor/qt-<version>-mingw64-<key>
#
# where <key> is a short hash of the Debian version, the configure options,
# the toolchain file and the cross compiler's version. A complete prefix (its
# stamp is written last) is reused; a change of any of them builds a new one.
# Progress goes to stderr; the prefix is printed on the last line of stdout.
#
#   QUILLMOOR_CACHE   the cache folder (default /var/cache/quillmoor)
#   JOBS              parallel build jobs (default: all cores)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
. "$root/scripts/mingw-cache.sh"

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%-*}
upstream=${upstream%+*}

# Qt Network stays in: Qt Multimedia, built on top of this prefix by
# build-qt-multimedia-mingw.sh, needs it.
options="-DCMAKE_BUILD_TYPE=Release
-DBUILD_SHARED_LIBS=ON
-DQT_HOST_PATH=/usr
-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
-DQT_QMAKE_TARGET_MKSPEC=win32-g++
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DFEATURE_sql=OFF
-DFEATURE_dbus=OFF
-DFEATURE_icu=OFF
-DFEATURE_vulkan=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_xml=OFF
-DFEATURE_zstd=OFF
-DFEATURE_pkg_config=OFF
-DINPUT_opengl=no
-DFEATURE_tabletevent=OFF"

mingw_cache_key "qt6-base $version" "$options"
prefix="$cache/qt-$upstream-mingw64-$key"

build="$cache/build/qt-$upstream-mingw64-$key"
mingw_cache_begin qt "$prefix" "Qt for Windows" qt6-base "$version" "$build"

# The options are one a line; none holds a blank.
# shellcheck disable=SC2086
cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    $options >&2
cmake --build "$build" --parallel "$jobs" >&2
cmake --install "$build" >&2

mingw_cache_finish "$prefix" "$build" "$start" "$src"
echo "$prefix"
