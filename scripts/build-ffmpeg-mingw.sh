#!/bin/sh
# Builds the small FFmpeg the sound plugin and the companion need on Windows
# (mingw-w64) from Debian's source package of the FFmpeg version installed
# here: ADX read and written (demuxer, parser, decoder, encoder, muxer), the
# sounds a new commentary sound is made of (WAV with its PCM kinds, FLAC, Ogg
# Vorbis and Opus, MP3: their demuxers, parsers and decoders), file input,
# libavformat, libavcodec, libavutil and libswresample, as DLLs, and nothing
# else; no filter is used, so libavfilter is left out. It is installed into a
# cache outside the checkout,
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
--enable-encoder=adpcm_adx
--enable-muxer=adx
--enable-demuxer=wav,flac,ogg,mp3
--enable-decoder=pcm_u8,pcm_s16le,pcm_s24le,pcm_s32le,pcm_f32le,pcm_f64le,pcm_alaw,pcm_mulaw
--enable-decoder=flac,vorbis,opus,mp3float,mp3
--enable-parser=flac,vorbis,opus,mpegaudio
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
