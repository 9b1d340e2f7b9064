#!/bin/sh
# Usage: check_linked.sh never|always BINARY
# Fails unless BINARY never (or always) needs Qt Multimedia and FFmpeg's
# libraries: among its own dynamic entries (readelf -d) for "always", and
# also among everything the loader would load with it (ldd) for "never".
set -eu
mode=$1
binary=$2
libraries='libQt6Multimedia|libavformat|libavcodec|libswresample|libavutil'

needed=$(readelf -d "$binary" | grep NEEDED || true)
case $mode in
never)
    loaded=$(ldd "$binary")
    if printf '%s\n%s\n' "$needed" "$loaded" | grep -E "$libraries"; then
        echo "$binary links the libraries above" >&2
        exit 1
    fi
    ;;
always)
    for library in libQt6Multimedia libavformat libavcodec libswresample libavutil; do
        if ! printf '%s\n' "$needed" | grep -q "$library"; then
            echo "$binary does not link $library" >&2
            exit 1
        fi
    done
    ;;
*)
    echo "usage: $0 never|always BINARY" >&2
    exit 2
    ;;
esac
