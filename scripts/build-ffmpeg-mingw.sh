#!/bin/sh
# Builds the small FFmpeg the sound plugin needs on Windows (mingw-w64) from
# Debian's source package of the FFmpeg version installed here: the ADX
# demuxer and parser, the ADPCM ADX decoder, file input, libavformat,
# libavcodec, libavutil and libswresample, as DLLs, and nothing else. It is
# installed into a cache outside the checkout,
#
#   /var/cache/quillmoor/ffmpeg-<version>-mingw64-<key>
#
# keyed like build-qt-mingw.sh; a complete prefix is reused. The prefix is
# printed on the last line of stdout; its lib/pkgconfig has the .pc files.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
. "$root/scripts/mingw-cache.sh"

version=$(dpkg-query -W -f='${source:Version}' libavformat-dev)
upstream=${version#*:}
upstream=${upstream%-*}

# Threads through Windows' own calls, so that the DLLs import no pthreads DLL.
options="--enable-cross-compile
--target-os=mingw32
--arch=x86_64
--cross-prefix=$cross-
--cc=$cross-gcc-posix
--disable-everything
--enable-demuxer=adx
--enable-decoder=adpcm_adx
--enable-parser=adx
--enable-protocol=file
--enable-avformat
--enable-avcodec
--enable-swresample
--disable-avdevice
--disable-avfilter
--disable-swscale
--disable-postproc
--disable-programs
--disable-doc
--disable-debug
--disable-autodetect
--disable-pthreads
--enable-w32threads
--pkg-config=false
--enable-shared
--disable-static"

mingw_cache_key "ffmpeg $version" "$options"
prefix="$cache/ffmpeg-$upstream-mingw64-$key"

build="$cache/build/ffmpeg-$upstream-mingw64-$key"
mingw_cache_begin ffmpeg "$prefix" "FFmpeg for Windows" ffmpeg "$version" "$build"
mkdir -p "$build"
# The options are one a line; none holds a blank.
# shellcheck disable=SC2086
(cd "$build" && "$src/configure" --prefix="$prefix" $options) >&2
make -C "$build" -j "$jobs" >&2
make -C "$build" install >&2

mingw_cache_finish "$prefix" "$build" "$start" "$src"
echo "$prefix"
