#!/bin/sh
# Usage: check_linked.sh never|always BINARY
# Fails unless BINARY never (or always) needs Qt Multimedia and FFmpeg's
# libraries: among its own dynamic entries (readelf -d) for "always", and
# also among everything the loader would load with it (ldd) for "never".
# A Windows binary (a PE file: .exe, .dll) is read with objdump: the DLLs it
# imports, for both.
set -eu
mode=$1
binary=$2
libraries='Qt6Multimedia|avformat|avcodec|swresample|avutil'

if [ "$(head -c 2 "$binary")" = MZ ]; then
    needed=$(x86_64-w64-mingw32-objdump -p "$binary" | grep 'DLL Name:' || true)
    loaded=""
else
    needed=$(readelf -d "$binary" | grep NEEDED || true)
    loaded=""
    if [ "$mode" = never ]; then
        loaded=$(ldd "$binary")
    fi
fi
case $mode in
never)
    if printf '%s\n%s\n' "$needed" "$loaded" | grep -E "$libraries"; then
        echo "$binary links the libraries above" >&2
        exit 1
    fi
    ;;
always)
    for library in Qt6Multimedia avformat avcodec swresample avutil; do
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
