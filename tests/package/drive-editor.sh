#!/bin/sh
# Drives the installed editor as a user would, in a private X server: Menu ›
# Open (Ctrl+O) with FILE typed into the file dialog, Save (Ctrl+S), Return
# on the message box that Save shows, Quit (Ctrl+Q). Run it as the user
# being checked (tests/package/check-installed.sh does). Checks that Open's
# work copy was in the user's cache folder, that Save replaced FILE and
# emptied the work folder again.
set -eu
file=${1:?usage: drive-editor.sh FILE}
name=$(basename "$file")
cache="$HOME/.cache"
display=:71

fail() { echo "installed editor: $*"; exit 1; }

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xserver=$!
editor=""
trap 'kill $editor $xserver 2>/dev/null || true' EXIT
export DISPLAY="$display"

# Waits up to 10 s for CONDITION (a shell command) to hold.
await() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || return 1
        sleep 0.1
    done
}
windows() { xdotool search --onlyvisible --class quillmoor 2>/dev/null | wc -l; }
workCopies() { find "$cache" -name "$name*" -type f 2>/dev/null; }
# Without a window manager nothing gives the window the keyboard: xdotool does.
focusMain() { xdotool windowfocus --sync "$main"; }

await 'xdotool getmouselocation >/dev/null 2>&1' || fail "the X server did not start"
quillmoor >"$HOME/editor.log" 2>&1 &
editor=$!
await '[ "$(windows)" -eq 1 ]' || fail "no window appeared"
main=$(xdotool search --onlyvisible --class quillmoor | head -n 1)

focusMain
xdotool key ctrl+o
await '[ "$(windows)" -eq 2 ]' || fail "Ctrl+O showed no file dialog"
xdotool type --delay 5 "$file"
xdotool key Return
# Open copies the file into the work folder and expands it there. Right
# after Return the dialog may still be on the screen, so only the copy
# itself tells that Open got that far.
await '[ -n "$(workCopies)" ]' || fail "Open made no work copy of $name in $cache"
echo "work copy after Open: $(workCopies | tr '\n' ' ')"
await '[ "$(windows)" -eq 1 ]' || fail "a message box appeared after Open"

before=$(stat -c %y "$file")
focusMain
xdotool key ctrl+s
await '[ "$(windows)" -eq 2 ]' || fail "Save showed no message"
xdotool key Return
await '[ "$(windows)" -eq 1 ]' || fail "the message box after Save did not close on Return"
[ "$(stat -c %y "$file")" != "$before" ] || fail "Save did not replace $file"
[ -z "$(workCopies)" ] || fail "Save left work files: $(workCopies | tr '\n' ' ')"

focusMain
xdotool key ctrl+q
await '! kill -0 "$editor" 2>/dev/null' || fail "Ctrl+Q did not end the editor"
editor=""
echo "opened and saved $file with the work folder in $cache"
