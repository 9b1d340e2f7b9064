#!/bin/sh
# The editor as a screen reader meets it: installs the build into a private
# folder, starts a private X server, session bus and accessibility bus,
# starts the editor with Qt's accessibility bridge on, and runs
# editor_job.py against it on a copy of the sample table. Every user folder
# (XDG_*, HOME) is private to the run. Exit 77: skipped, with the reason.
set -u
build=${1:?usage: run-atspi-check.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: run-atspi-check.sh BUILD_DIR SOURCE_DIR}
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }

for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (Debian: xvfb, dbus, at-spi2-core, python3)"
done
/usr/bin/python3 -c 'import dbus' 2>/dev/null || skip "python3-dbus is missing"

run=$(mktemp -d)
xserver=""
cleanup() { [ -n "$xserver" ] && kill "$xserver" 2>/dev/null; rm -rf "$run"; }
trap cleanup EXIT INT TERM
mkdir -p "$run/runtime" "$run/home" "$run/config" "$run/cache" "$run/data" "$run/state"
chmod 700 "$run/runtime"
cmake --install "$build" --prefix "$run/program" >"$run/install.log" 2>&1 || { cat "$run/install.log"; exit 1; }
cp "$source/samples/sample_relink.bin" "$run/relink.bin"

# A display of its own: the X server names the first free one. It is never
# reset: a server that regenerates when its last client leaves (here the
# check below) makes its listening sockets anew, and another run's server
# looking for a free display at that moment can take the number.
exec 3>"$run/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$run/xvfb.log" 2>&1 &
xserver=$!
tries=0
until [ -s "$run/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || skip "Xvfb did not start: $(cat "$run/xvfb.log")"
    sleep 0.1
done

export DISPLAY=":$(cat "$run/display")" HOME="$run/home" XDG_RUNTIME_DIR="$run/runtime"
# A display named may not take programs yet: wait until one gets through.
tries=0
until xdotool getmouselocation >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || skip "the X server on $DISPLAY takes no program: $(cat "$run/xvfb.log")"
    sleep 0.1
done
export XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_DATA_HOME="$run/data" XDG_STATE_HOME="$run/state"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=none
export LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# In the sanitized build: the system's X keyboard library, which every X
# program starts with, reads its key map's names with strndup past their
# ends; that is no fault of the editor's.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi

dbus-run-session -- true >/dev/null 2>&1 || skip "no session bus can be started (dbus-run-session failed)"

dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
    bus=$!
    "$0/program/quillmoor" >"$0/editor.log" 2>&1 &
    editor=$!
    /usr/bin/python3 "$1/editor_job.py" "$0/relink.bin"
    status=$?
    kill $editor $bus 2>/dev/null
    if [ $status -ne 0 ]; then
        echo "--- editor output:"; cat "$0/editor.log"
        echo "--- the X server on $DISPLAY:"; cat "$0/xvfb.log"
        xdotool getmouselocation >/dev/null 2>&1 && echo "(it takes programs)" || echo "(it takes no program now)"
    fi
    exit $status
' "$run" "$here" >"$run/job.log" 2>&1
status=$?
# dbus-daemon's word on its file limit is no fault.
grep -v "Failed to set fd limit" "$run/job.log"
exit $status
