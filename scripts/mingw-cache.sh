# Shared by the scripts that build libraries for Windows (mingw-w64) into the
# cache outside the checkout; sourced, not run. Expects $root, the checkout.
# The scripts send everything but the prefix they print last to stderr.

cache=${QUILLMOOR_CACHE:-/var/cache/quillmoor}
jobs=${JOBS:-$(nproc)}
toolchain="$root/cmake/mingw-w64.cmake"
cross=x86_64-w64-mingw32

if [ ! -d "$cache" ] || [ ! -w "$cache" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        mkdir -p "$cache"
    else
        sudo install -d -o "$(id -u)" -g "$(id -g)" "$cache"
    fi
fi
mkdir -p "$cache/src" "$cache/build"

# mingw_cache_key LABEL OPTIONS [EXTRA...]: sets $key, a short hash of
# everything a build depends on: LABEL (package and version), OPTIONS, the
# toolchain file, the cross compilers' and mingw-w64 runtime's Debian
# versions, and EXTRA (files such as patches, hashed by content); and
# $key_text, the full text, which the stamp holds.
mingw_cache_key() {
    key_label=$1
    key_options=$2
    shift 2
    key_text=$(
        echo "$key_label"
        echo "$key_options"
        sha256sum <"$toolchain"
        "$cross-g++-posix" --version | head -n 1
        dpkg-query -W -f='${Package} ${Version}\n' \
            g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev
        for f in "$@"; do sha256sum <"$f"; done
    )
    key=$(echo "$key_text" | sha256sum | cut -c 1-10)
}

# mingw_cache_lock NAME: one build of NAME at a time; held until exit.
mingw_cache_lock() {
    exec 9>"$cache/.$1.lock"
    flock 9
}

# mingw_cache_complete PREFIX: whether PREFIX holds a finished build of the
# current key.
mingw_cache_complete() {
    [ -f "$1/.quillmoor-stamp" ] && [ "$(cat "$1/.quillmoor-stamp")" = "$key_text" ]
}

# mingw_cache_begin LOCK PREFIX WHAT PACKAGE VERSION BUILD: one build of
# LOCK at a time (held until exit); when PREFIX already holds WHAT for the
# current key, prints PREFIX and ends the script; else sets $start and $src
# (the unpacked Debian source of PACKAGE VERSION) and clears BUILD and PREFIX.
mingw_cache_begin() {
    mingw_cache_lock "$1"
    if mingw_cache_complete "$2"; then
        echo "$3 is in $2" >&2
        echo "$2"
        exit 0
    fi
    start=$(date +%s)
    src=$(sh "$root/scripts/debian-source.sh" "$4" "$5" "$cache/src")
    rm -rf "$6" "$2"
}

# mingw_cache_finish PREFIX BUILD START [SOURCE]: removes the build folder
# and the unpacked source (fetched again in seconds should a key change) and
# writes the stamp, last, so that a build cut short is never taken for
# complete.
mingw_cache_finish() {
    rm -rf "$2" ${4:+"$4"}
    echo "Built $1 in $(($(date +%s) - $3)) s ($(du -sh "$1" | cut -f 1))" >&2
    echo "$key_text" >"$1/.quillmoor-stamp"
}
