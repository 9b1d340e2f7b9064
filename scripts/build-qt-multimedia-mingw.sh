#!/bin/sh
# Builds Qt Multimedia for 64-bit Windows (mingw-w64) from Debian's source
# package of the version installed here, on top of the Qt that
# build-qt-mingw.sh makes, and installs both together into one prefix in the
# cache outside the checkout:
#
#   /var/cache/quillmoor/qt-<version>-mingw64-multimedia-<key>
#
# keyed by the Qt prefix, this module's Debian version, its options, the
# patches in scripts/patches/qt6-multimedia and this script. A complete
# prefix is reused. Audio goes through Media Foundation and WASAPI; FFmpeg,
# GStreamer and spatial audio are left out, and so are the video shaders
# (Qt Shader Tools is not built for Windows here). The prefix is printed on
# the last line of stdout.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
qt=$(sh "$root/scripts/build-qt-mingw.sh")
. "$root/scripts/mingw-cache.sh"

version=$(dpkg-query -W -f='${source:Version}' qt6-multimedia-dev)
upstream=${version%-*}
upstream=${upstream%+*}
patches=$(ls "$root"/scripts/patches/qt6-multimedia/*.patch)
sysroot=/usr/$cross

# Media Foundation's libraries, which Qt's FindWMF asks for in letter cases
# that mingw-w64 does not use.
options="-DCMAKE_BUILD_TYPE=Release
-DQT_HOST_PATH=/usr
-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DFEATURE_ffmpeg=OFF
-DFEATURE_gstreamer=OFF
-DFEATURE_spatialaudio=OFF
-DWMF_MF_LIBRARY=$sysroot/lib/libmf.a
-DWMF_MFUUID_LIBRARY=$sysroot/lib/libmfuuid.a
-DWMF_MFPLAT_LIBRARY=$sysroot/lib/libmfplat.a
-DWMF_MFCORE_LIBRARY=$sysroot/lib/libmfcore.a
-DWMF_PROPSYS_LIBRARY=$sysroot/lib/libpropsys.a"

# shellcheck disable=SC2086
mingw_cache_key "qt6-multimedia $version on $qt" "$options" $patches "$0"
prefix="$cache/qt-$upstream-mingw64-multimedia-$key"

build="$cache/build/qt-multimedia-$upstream-mingw64-$key"
mingw_cache_begin qt-multimedia "$prefix" "Qt with Qt Multimedia for Windows" qt6-multimedia "$version" "$build"
mkdir -p "$build"

# Patched in a copy, so that the unpacked Debian source stays as it is.
cp -a "$src" "$build/src"
for p in $patches; do
    patch -d "$build/src" -p1 --forward --quiet <"$p" >&2
done

# The headers that Qt's sources name in other letter cases than they have
# (Mferror.h for mingw-w64's mferror.h, QUrl.h for qurl.h), as links.
mkdir -p "$build/include"
grep -rhoE '#include [<"][A-Za-z_]*[A-Z][A-Za-z_]*\.h[>"]' "$build/src/src" |
    sed 's/#include .\(.*\).$/\1/' | sort -u |
    while read -r name; do
        [ -e "$sysroot/include/$name" ] && continue
        [ -n "$(find "$build/src" "$qt/include" -name "$name" -print -quit)" ] && continue
        lower=$(echo "$name" | tr 'A-Z' 'a-z')
        for dir in "$sysroot/include" "$qt"/include/Qt*; do
            if [ -e "$dir/$lower" ]; then
                ln -s "$dir/$lower" "$build/include/$name"
                break
            fi
        done
    done

cp -a "$qt" "$prefix"
rm -f "$prefix/.quillmoor-stamp"
# The options are one a line; none holds a blank.
# shellcheck disable=SC2086
cmake -S "$build/src" -B "$build/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_CXX_FLAGS="-isystem $build/include" \
    $options >&2
cmake --build "$build/build" --parallel "$jobs" >&2
cmake --install "$build/build" >&2
if [ ! -f "$prefix/lib/cmake/Qt6Multimedia/Qt6MultimediaConfig.cmake" ]; then
    echo "Qt Multimedia was not built (see the configure output above)." >&2
    exit 1
fi

mingw_cache_finish "$prefix" "$build" "$start" "$src"
echo "$prefix"
